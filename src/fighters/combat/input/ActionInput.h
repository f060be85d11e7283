#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "fighters/combat/CombatTypes.h"

namespace Ravix::Game::Combats::Input
{
BOOST_DEFINE_ENUM_CLASS(eActionKey, A, B)

/// A key that keeps its value when it is unset.
struct Key
{
    void Set(eActionKey i_Key) { *this = {true, i_Key}; }
    void Unset() { HasKey = false; }

    bool HasKey = false;
    eActionKey Value = eActionKey::A;
};

/// One channel of an `ActionInput`: it holds the latest press until that is consumed.
class ActionInputControl
{
public:
    explicit ActionInputControl(const ActionInput& i_Owner) : m_ActionInput(i_Owner) {}

    void Input(eActionKey i_Key);
    /// Whether a press was waiting, however old.
    bool Consume();
    void Cancel();

    bool HasInQueue() const;
    eActionKey ConsumeKey() const { return m_ConsumeKey.Value; }
    /// -1 before the first consume, and after a cancel.
    float ConsumeTime() const { return m_ConsumeTime; }

    int ActiveFrame = -1;              ///< Of the last consume.
    float ElapseBetweenInputs = -1.0f; ///< Seconds between the last two presses.

private:
    const ActionInput& m_ActionInput;
    Key m_InputKey;
    Key m_ConsumeKey;
    float m_InputTime = -1.0f;
    float m_ConsumeTime = -1.0f;
};

/// Keeps a press for a short while, until the fighter is ready to act on it. Execute is a strike's press, and charge a
/// hold or the guard's. Times are on the fighter's clock.
class ActionInput
{
public:
    ActionInput(Characters::TCharacter* i_Character, float i_BufferWindow);
    ActionInput(const ActionInput&) = delete;
    ActionInput& operator=(const ActionInput&) = delete;

    /// Ignored while the fighter is stunned or dead.
    void InputExecute(eActionKey i_Key) { press(m_InputExecute, OnInputExecute, i_Key); }
    void InputCharge(eActionKey i_Key) { press(m_InputCharge, OnInputCharge, i_Key); }

    bool HasExecuteInQueue() const { return m_InputExecute.HasInQueue(); }
    bool HasChargeInQueue() const { return m_InputCharge.HasInQueue(); }

    /// The duration is the time since the last charge was consumed; -1 without a press.
    bool ConsumeExecute(float& o_ChargeDuration);
    bool ConsumeCharge();
    void Cancel();

    /// Of the press that was consumed last.
    eActionKey ExecuteKey() const { return m_InputExecute.ConsumeKey(); }
    eActionKey ChargeKey() const { return m_InputCharge.ConsumeKey(); }
    int ExecuteActiveFrame() const { return m_InputExecute.ActiveFrame; }
    int ChargeActiveFrame() const { return m_InputCharge.ActiveFrame; }

    float TimeBetweenExecutions() const { return m_InputExecute.ElapseBetweenInputs; }
    bool IsCharging() const { return m_IsCharging; }
    /// Seconds for which a press stays queued.
    float BufferWindow() const { return m_BufferWindow; }
    float Now() const;

    Event<eActionKey> OnInputCharge;
    Event<eActionKey> OnInputExecute;
    Event<eActionKey> OnUseCharge;
    Event<eActionKey> OnUseExecute;

private:
    void press(ActionInputControl& o_Channel, const Event<eActionKey>& i_Pressed, eActionKey i_Key);

    Handle<Characters::TCharacter> m_Character;
    float m_BufferWindow;
    bool m_IsCharging = false;
    ActionInputControl m_InputCharge{*this};
    ActionInputControl m_InputExecute{*this};
};
}
