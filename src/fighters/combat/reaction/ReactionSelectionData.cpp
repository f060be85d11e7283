/*
 * Resolves an authored choice to a reaction item, either its own or one looked up by name in the
 * game's settings.
 */
#include "fighters/combat/reaction/ReactionSelectionData.h"

#include "engine/animation/AnimationClip.h"
#include "fighters/combat/reaction/AnimationVariableEditor.h"
#include "fighters/combat/reaction/ReactionItem.h"
#include "framework/settings/GameConfig.h"

namespace Ravix::Game::Combats::Reaction
{
void ReactionSelectionData::Describe(Fields<ReactionSelectionData>& i_Fields)
{
    i_Fields.Add("m_Manual", &ReactionSelectionData::m_Manual)
        .Add("m_ReactionName", &ReactionSelectionData::m_ReactionName)
        .Add("m_ReactionItem", &ReactionSelectionData::m_ReactionItem);
}

// Sets the name only. The manual flag keeps its default of false, so GetReaction looks the name
// up.
void ReactionSelectionData::FromShorthand(const DataReader& i_Data)
{
    ReadValue(i_Data, m_ReactionName);
}

IReaction::Item ReactionSelectionData::GetReaction() const
{
    // A manual choice never falls back to the catalogue: without an item of its own, the result is
    // null.
    if (m_Manual)
        return m_ReactionItem;
    const Animations::AnimationVariableEditor* section = RavixSDK::GameConfig::Instance()->GamePlay.Animations;
    return section ? section->Reactions.GetReactionItem(m_ReactionName) : nullptr;
}

// Every call picks a clip anew, so two calls on the same item can return different names.
std::string ReactionSelectionData::Clip() const
{
    const AnimationClip* clip = m_ReactionItem ? m_ReactionItem->GetAnimationClip() : nullptr;
    return clip ? clip->Name() : std::string();
}
}
