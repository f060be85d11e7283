#pragma once

#include "engine/core/Handle.h"
#include "fighters/character/CharacterTypes.h"

namespace Ravix::Game::Characters
{
/// Runs a super: takes up the special weapon, and presses the attack key for the fighter until its combo has ended.
class SuperHandler
{
public:
    enum class eState
    {
        InActive,
        InUse
    };

    void OnActivate(TCharacter* i_Character);
    /// After the action state machine.
    void OnUpdate();

    bool InUse() const { return m_State == eState::InUse; }
    void StartSuper();
    void StopSuper();

private:
    void setState(eState i_State) { m_State = i_State; }

    Handle<TCharacter> m_Character;
    eState m_State = eState::InActive;
};
}
