/*
 * Passes the pilot's life cycle and update calls on to a decision machine looked up at activation.
 * Without such a machine those calls have no effect.
 */
#include "fighters/ai/AILogic.h"

#include "engine/core/data/Fields.h"
#include "fighters/ai/AILogicStateMachine.h"

namespace Ravix::Game::Entities::Characters::AIs
{
REGISTER_TYPE(AILogic);

void AILogic::Describe(Fields<AILogic>& i_Fields)
{
    i_Fields.Add("m_Agent", &AILogic::m_Agent);
}

void AILogic::OnActivate(TCharacter* i_Character)
{
    TLogic::OnActivate(i_Character);
    // Comes before the machine is enabled, because the machine reads this pilot's character and
    // reaches the navigator through it.
    m_Navigator.Bind(i_Character, m_Agent);
    m_StateMachine = GetComponentInChildren<TAILogicStateMachine>();
    if (m_StateMachine)
        m_StateMachine->EnableStateMachine(*this);
}

void AILogic::OnDeactivate()
{
    if (m_StateMachine)
        m_StateMachine->DisableStateMachine();
}

void AILogic::OnCharacterLoad()
{
    if (m_StateMachine)
        m_StateMachine->OnLoad();
}

void AILogic::OnUpdate()
{
    if (m_StateMachine)
        m_StateMachine->OnUpdate();
}

void AILogic::OnFixedUpdate()
{
    if (m_StateMachine)
        m_StateMachine->OnFixedUpdate();
}

void AILogic::OnLateUpdate()
{
    if (m_StateMachine)
        m_StateMachine->OnLateUpdate();
}

void AILogic::OnPause()
{
    if (m_StateMachine)
        m_StateMachine->OnPause();
}
}
