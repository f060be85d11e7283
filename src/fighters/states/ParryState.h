#pragma once

#include "fighters/states/TStrikeState.h"

namespace Ravix::Game::Characters
{
/// Plays a counter move: a strike with a warp and a synchronised reaction, but no hits, cost or combo. No action of
/// the game leads to it.
class ParryState final : public TStrikeState
{
public:
    int StateID() const override { return StateMachineUtils::Parry_State; }
    eStrikePhase Phase() const override { return eStrikePhase::Reaction; }
    eStrikePhase ParryPhase() const { return phaseNow(); }

protected:
    void WhenEnter(IStateMachine& i_Machine) override;
    void WhenUpdate(IStateMachine& i_Machine) override;
    void WhenExit(IStateMachine& i_Machine) override;
};
}
