#pragma once

#include "engine/scene/assets/Asset.h"
#include "loadout/configs/FighterTypes.h"

namespace Ravix::Game::FightCards
{
/// One card's step of a combo: its strike, and how the victim reacts.
class FightCardStrikeData : public Asset
{
public:
    FightCardStrikeData();
    static void Describe(Fields<FightCardStrikeData>& i_Fields);

    Handle<Combats::Strike::Strike> GetStrike() const { return m_Strike; }
    const Combats::Reaction::ReactionSelectionData& ReactionData() const { return *m_ReactionData; }

private:
    Handle<Combats::Strike::Strike> m_Strike;
    std::shared_ptr<Combats::Reaction::ReactionSelectionData> m_ReactionData;
};
}
