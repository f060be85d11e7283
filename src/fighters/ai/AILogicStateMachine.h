#pragma once

#include "fighters/ai/LogicUtils.h"
#include "fighters/character/CharacterTypes.h"
#include "framework/statemachines/TStateMachine.h"

namespace Ravix::Game::StateMachines
{
class TState;
}

namespace Ravix::Game::Characters
{
class LogicNavigator;
}

namespace Ravix::Game::Entities::Characters::AIs
{
class AILogic;

using Utils::LogicUtils;

enum class eAggressionState
{
    Aggressive,
    Conservative ///< Waits while its target strikes or reels.
};

/// Decides what an opponent wants to do. Its states act through the same channels as the player has: movement
/// requests, presses, the roll and the super. From any of them it may turn to dodging or attacking.
class TAILogicStateMachine : public RavixSDK::StateMachines::TStateMachine
{
public:
    /// A change to the current state is ignored.
    void ChangeState(int i_ID) override;
    bool IsInState(int i_ID) const { return Current() && Current()->StateID() == i_ID; }

    virtual void EnableStateMachine(AILogic& i_Logic);
    virtual void DisableStateMachine();

    void OnLoad() { ChangeState(LogicUtils::Idle_State); }
    void OnPause() { ChangeState(LogicUtils::Idle_State); }
    void forceToAttack() { ChangeState(LogicUtils::Attack_State); }
    void forceToDodge() { ChangeState(LogicUtils::Dodge_State); }

    TCharacter& Character() const { return *m_Character; }
    LogicNavigator& Navigator() const;
    eAggressionState Aggression() const { return m_Aggression; }
    /// On the fighter's own clock.
    float CurrentTime() const;
    /// Null when there is no primary target, or it is no fighter.
    TCharacter* Opponent() const;
    /// To the primary target, which has to exist.
    float DistanceToTarget() const;
    /// Enough time has passed since it was last hit or reeling.
    bool HasRecovered() const;

    float LastAttackTime = -9999.0f; ///< When it last left the attack state.

protected:
    /// A subclass adds its states first.
    virtual void initialize();

private:
    void addIdleTransitions();
    bool isActing(int i_ActionID) const;
    bool isAttacking() const;
    bool isRolling() const;
    bool isAttackIncoming() const;
    /// Throws the dice, at most twice a second.
    bool shouldDodge();
    bool shouldAttack() const;

    void onHit();
    void onActionChange(StateMachines::TState* i_Previous, StateMachines::TState* i_Current);

    Handle<TCharacter> m_Character;
    Handle<AILogic> m_Logic;
    eAggressionState m_Aggression = eAggressionState::Aggressive;
    float m_TimeSinceLastReaction = -9999.0f; ///< A time, not a duration.
    float m_TimeSinceLastDodge = -9999.0f;    ///< The game time of the last throw of the dice.
};

class DefaultAILogicStateMachine final : public TAILogicStateMachine
{
    void initialize() override;
};

/// Stands still and takes it.
class DummyAILogicStateMachine final : public TAILogicStateMachine
{
    void initialize() override;
};
}
