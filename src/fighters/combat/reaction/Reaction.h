#pragma once

#include "engine/scene/assets/Asset.h"
#include "fighters/combat/reaction/ReactionSelectionData.h"
#include "sequencing/commands/RunCommandList.h"

namespace Ravix::Game::Combats::Reaction
{
/// The choices of a reaction, authored as their list. The attacker's n-th combo step plays the n-th.
class ReactionItemList
{
public:
    std::vector<ReactionSelectionData>& AuthoredValue() { return m_ReactionsList; }

    /// Null outside the list.
    IReaction::Item Get(int i_Index) const;
    void SetReactions(std::vector<ReactionSelectionData> i_List) { m_ReactionsList = std::move(i_List); }

private:
    std::vector<ReactionSelectionData> m_ReactionsList;
};

/// Turns the victim and plays one of its items as a gesture. The exit commands run when that gesture ends, also when a
/// later one cuts it short.
class Reaction : public Asset, public IReaction
{
public:
    static void Describe(Fields<Reaction>& i_Fields);

    Item CanRun(Characters::TCharacter* i_Character, const Commands::Args& i_Args,
                const ReactionInput& i_Input) const override;
    ReactionOutput Run(Characters::TCharacter* i_Character, const Commands::Args& i_Args,
                       const ReactionInput& i_Input) override;
    ReactionOutput Run(Characters::TCharacter* i_Character, const Commands::Args& i_Args, const ReactionInput& i_Input,
                       const Item& i_Item) override;
    void SetupReaction(std::vector<ReactionSelectionData> i_List) override;

    /// That of the first choice.
    Item GetReactionItem() const { return m_Reactions.Get(0); }

private:
    Routine play(Task<> i_Gesture, Item i_Item, Commands::Args i_Args) const;

    ReactionItemList m_Reactions;
    Commands::RunCommandList m_OnEnter;
    Commands::RunCommandList m_OnExit;
};

class StrikeReaction : public Reaction
{
};
}
