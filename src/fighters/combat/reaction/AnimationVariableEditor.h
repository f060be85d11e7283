#pragma once

#include "engine/scene/assets/Asset.h"
#include "fighters/combat/reaction/IReaction.h"
#include "framework/collections/SerializedDictionary.h"

namespace Ravix::Game::Animations
{
/// The reaction items that cards and weapons choose by name.
class ReactionAnimationData
{
public:
    struct ReactionData
    {
        static void Describe(Fields<ReactionData>& i_Fields);

        std::shared_ptr<Combats::Reaction::ReactionItem> m_Reaction;
    };
    using ReactionDictionary = SerializedDictionary<std::string, ReactionData>;

    static void Describe(Fields<ReactionAnimationData>& i_Fields);

    /// Null for an unknown name.
    Combats::Reaction::IReaction::Item GetReactionItem(const std::string& i_Name) const;
    /// Sorted.
    std::vector<std::string> GetReactionNames() const;

private:
    ReactionDictionary m_ReactionDictionary;
};

/// The settings section `GamePlay.Animations`, in a file of its own.
class AnimationVariableEditor : public Asset
{
public:
    static void Describe(Fields<AnimationVariableEditor>& i_Fields);

    ReactionAnimationData Reactions;
};
}
