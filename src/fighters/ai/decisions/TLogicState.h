#pragma once

#include "fighters/ai/AILogicStateMachine.h"
#include "fighters/ai/LogicNavigator.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/settings/AIDifficultyParameters.h"
#include "fighters/states/TCharacterStateMachine.h"

namespace Ravix::Game::Entities::Characters::AIs
{
/// One thing that an opponent may have decided to do. Its machine owns it.
class TLogicState : public RavixSDK::StateMachines::TState
{
public:
    explicit TLogicState(TAILogicStateMachine& i_Machine) : m_StateMachine(i_Machine) {}

    void SetupTransitions() override {}

protected:
    TCharacter& character() const { return m_StateMachine.Character(); }
    TCharacterStateMachine& actions() const { return *character().StateMachine(); }
    SceneObject* primaryTarget() const { return character().GetCombat()->GetTargets().Primary(); }
    LogicNavigator& navigator() const { return m_StateMachine.Navigator(); }
    float currentTime() const { return m_StateMachine.CurrentTime(); }
    static const Datas::AIDifficultyParameters& parameters()
    {
        return Datas::AIDifficultyParameters::ForCurrentLevel();
    }

    /// Makes the closest candidate the primary target.
    void scanForTargets(bool i_IsInitial) const;
    /// The same, and gives that fighter.
    TCharacter* validateTarget(bool i_IsInitial) const;
    void changeState(int i_ID) const { m_StateMachine.ChangeState(i_ID); }

    /// At this share of full speed; asked for every frame.
    void move(const Vector3& i_Direction) const;
    void stop() const;

    TAILogicStateMachine& m_StateMachine;
};
}
