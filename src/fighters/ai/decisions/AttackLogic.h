/*
 * Keeps what one attack needs between frames: its kind, its progress and two separate measures of
 * time. All of it is set afresh on entry, so nothing carries over from the attack before.
 */
#pragma once

#include "fighters/ai/decisions/TLogicState.h"

namespace Ravix::Game::Entities::Characters::AIs
{
/// Waits for a moment, then presses its way through a combo or plays its super.
class AttackLogic final : public TLogicState
{
public:
    using TLogicState::TLogicState;

    int StateID() const override { return LogicUtils::Attack_State; }
    void SetupTransitions() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    enum class eState
    {
        WarningStart,
        Attacking,
        StopAttack
    };

    enum class eAttackType
    {
        Default,
        Super
    };

    void updateCombo();
    void updateSuper();
    void updateNotification() const;
    void hideNotification() const;

    eState m_State = eState::WarningStart;
    eAttackType m_AttackType = eAttackType::Default;
    // Adds up the fighter's own delta time, and only during the warning.
    float m_Timer = 0.0f;
    float m_WarningDuration = 0.0f;
    // On the clock of currentTime(); the give-up transition measures from here, warning included.
    float m_EnterTime = 0.0f;
    bool m_StartedSuper = false;
};
}
