#pragma once

#include "fighters/combat/hitbox/HitBoxOutput.h"
#include "fighters/states/TStrikeState.h"

class HitBox;

namespace Ravix::Game::Characters
{
/// Plays one strike: pays for it, sweeps its hit boxes, lands its hits, and lets the combo go on in its recovery.
class StrikeState final : public TStrikeState
{
public:
    int StateID() const override { return StateMachineUtils::Strike_State; }
    eStrikePhase Phase() const override { return phaseNow(); }

protected:
    void WhenEnter(IStateMachine& i_Machine) override;
    void WhenUpdate(IStateMachine& i_Machine) override;
    void WhenExit(IStateMachine& i_Machine) override;

private:
    /// The strike's own, but an opponent winds up its opening strike at the player slowly enough to be seen coming.
    Tracks::StrikeSpeed chooseSpeed() const;
    void spendEnergy() const;
    void move();

    void enterPhase(eStrikePhase i_Phase);
    void setGestureSpeed(float i_Speed) const;
    void sweep();
    void land(SceneObject& i_Object, const Vector3& i_Point) const;

    eStrikePhase m_PreviousPhase = eStrikePhase::None;
    std::vector<int> m_HitsBuffer; ///< The instance ids of what this strike has touched.
    std::vector<Handle<HitBox>> m_HitBoxes;
    std::vector<HitBoxOutput> m_HitOutputs; ///< What it has newly touched in this frame.
};
}
