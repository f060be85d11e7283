/*
 * Looks up reaction items by name in a dictionary that is loaded as part of an asset, and lists
 * the names on offer.
 */
#include "fighters/combat/reaction/AnimationVariableEditor.h"

#include "fighters/combat/reaction/ReactionItem.h"

namespace Ravix::Game::Animations
{
REGISTER_TYPE(AnimationVariableEditor);

void ReactionAnimationData::ReactionData::Describe(Fields<ReactionData>& i_Fields)
{
    i_Fields.Add("m_Reaction", &ReactionData::m_Reaction);
}

void ReactionAnimationData::Describe(Fields<ReactionAnimationData>& i_Fields)
{
    i_Fields.Add("m_ReactionDictionary", &ReactionAnimationData::m_ReactionDictionary);
}

Combats::Reaction::IReaction::Item ReactionAnimationData::GetReactionItem(const std::string& i_Name) const
{
    const ReactionData* entry = m_ReactionDictionary.Find(i_Name);
    // Also null when the entry exists but holds no reaction. The result shares ownership, so it
    // outlives a change of the dictionary.
    return entry ? entry->m_Reaction : nullptr;
}

std::vector<std::string> ReactionAnimationData::GetReactionNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_ReactionDictionary)
        names.push_back(name);
    // Makes the order of the list independent of the dictionary's own.
    std::ranges::sort(names);
    return names;
}

void AnimationVariableEditor::Describe(Fields<AnimationVariableEditor>& i_Fields)
{
    i_Fields.Add("Reactions", &AnimationVariableEditor::Reactions);
}
}
