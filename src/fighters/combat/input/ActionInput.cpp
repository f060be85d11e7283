/*
 * Buffers key presses on two separate channels, execute and charge, until the fighter's logic
 * consumes them. A press is stored first and announced afterwards, so listeners already find it in
 * the queue. Consuming moves the key to a second slot, where it can still be read.
 */
#include "fighters/combat/input/ActionInput.h"

#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Combats::Input
{
void ActionInputControl::Input(eActionKey i_Key)
{
    const float now = m_ActionInput.Now();
    m_InputKey.Set(i_Key);
    ElapseBetweenInputs = now - m_InputTime;
    m_InputTime = now;
}

bool ActionInputControl::Consume()
{
    if (!m_InputKey.HasKey)
        return false;
    m_InputKey.Unset();
    // Unset clears just the flag, so the value is still there to copy.
    m_ConsumeKey.Set(m_InputKey.Value);
    m_ConsumeTime = m_ActionInput.Now();
    ActiveFrame = Time::Frame();
    return true;
}

void ActionInputControl::Cancel()
{
    m_InputKey.Unset();
    m_ConsumeKey.Unset();
    m_InputTime = m_ConsumeTime = -1.0f;
}

bool ActionInputControl::HasInQueue() const
{
    // With a window of 0.5, a press at 10.0 is still queued at 10.4 but not at 10.6.
    return m_InputKey.HasKey && m_ActionInput.Now() - m_InputTime <= m_ActionInput.BufferWindow();
}

ActionInput::ActionInput(Characters::TCharacter* i_Character, float i_BufferWindow)
    : m_Character(i_Character), m_BufferWindow(i_BufferWindow)
{
}

float ActionInput::Now() const
{
    return ClockOf(m_Character).GetTime();
}

void ActionInput::press(ActionInputControl& o_Channel, const Event<eActionKey>& i_Pressed, eActionKey i_Key)
{
    if (m_Character && !m_Character->IsAlive())
        return;
    o_Channel.Input(i_Key);
    i_Pressed.Raise(i_Key);
}

bool ActionInput::ConsumeExecute(float& o_ChargeDuration)
{
    o_ChargeDuration = -1.0f;
    if (!m_InputExecute.Consume())
        return false;
    // A charge consumed at 5.0 and an execute consumed at 6.5 give 1.5.
    o_ChargeDuration = Now() - m_InputCharge.ConsumeTime();
    OnUseExecute.Raise(ExecuteKey());
    return true;
}

bool ActionInput::ConsumeCharge()
{
    m_IsCharging = m_InputCharge.Consume();
    if (m_IsCharging)
        OnUseCharge.Raise(ChargeKey());
    return m_IsCharging;
}

void ActionInput::Cancel()
{
    m_InputCharge.Cancel();
    m_InputExecute.Cancel();
}
}
