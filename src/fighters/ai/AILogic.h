#pragma once

#include "fighters/ai/LogicNavigator.h"
#include "fighters/pilots/TLogic.h"

namespace Ravix::Game::Entities::Characters::AIs
{
class TAILogicStateMachine;

/// An opponent's pilot: it runs the decision machine that it finds on or below its object.
class AILogic : public TLogic
{
public:
    static void Describe(Fields<AILogic>& i_Fields);

    void SetRefs() override { m_Agent = GetComponent<NavMeshAgent>(); }
    void OnActivate(TCharacter* i_Character) override;
    void OnDeactivate() override;
    void OnCharacterLoad() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnPause() override;

    LogicNavigator& Navigator() { return m_Navigator; }

private:
    Handle<NavMeshAgent> m_Agent;
    Handle<TAILogicStateMachine> m_StateMachine;
    LogicNavigator m_Navigator;
};
}
