/*
 * Holds the data of a state machine and answers lookups on it; nothing here plays or changes
 * state. States and parameters are found by hash with a search from the front, and motions give
 * single clips and blends one common form. Validation logs mistakes in the content but leaves it
 * as it is.
 */
#include "engine/animation/controller/StateMachineController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"

REGISTER_TYPE(StateMachineController);

void ControllerMotion::Describe(Fields<ControllerMotion>& i_Fields)
{
    i_Fields.Add("Clip", &ControllerMotion::Clip)
        .Add("Slot", &ControllerMotion::Slot)
        .Add("Threshold", &ControllerMotion::Threshold);
}

void ControllerState::Describe(Fields<ControllerState>& i_Fields)
{
    i_Fields.Add("Name", &ControllerState::Name)
        .Add("Speed", &ControllerState::Speed)
        .Add("Clip", &ControllerState::Clip)
        .Add("Slot", &ControllerState::Slot)
        .Add("Parameter", &ControllerState::Parameter)
        .Add("Blend", &ControllerState::Blend);
}

std::vector<ControllerMotion> ControllerState::Motions() const
{
    // A blend takes precedence over the single clip. A state with neither still gives one motion,
    // whose clip is empty, so the result never has zero entries.
    return Blend.empty() ? std::vector<ControllerMotion>{{Clip, Slot}} : Blend;
}

void TransitionCondition::Describe(Fields<TransitionCondition>& i_Fields)
{
    i_Fields.Add("Parameter", &TransitionCondition::Parameter)
        .Add("Is", &TransitionCondition::Is)
        .Add("Value", &TransitionCondition::Value);
}

bool TransitionCondition::IsMetBy(double i_Value) const
{
    // `Value` is a float widened to double. Equality is exact, so 0.1 given as a float matches a
    // `Value` of 0.1, but 0.1 given as a double doesn't. With the defaults, a flag of 1 passes
    // because it differs from 0.
    switch (Is)
    {
    case eTest::NotEqual:
        return i_Value != Value;
    case eTest::Equal:
        return i_Value == Value;
    case eTest::Greater:
        return i_Value > Value;
    case eTest::Less:
        return i_Value < Value;
    }
    return false;
}

void ControllerTransition::Describe(Fields<ControllerTransition>& i_Fields)
{
    i_Fields.Add("From", &ControllerTransition::From)
        .Add("To", &ControllerTransition::To)
        .Add("Duration", &ControllerTransition::Duration)
        .Add("ExitTime", &ControllerTransition::ExitTime)
        .Add("When", &ControllerTransition::When);
}

void StateMachineController::Describe(Fields<StateMachineController>& i_Fields)
{
    i_Fields.Add("Parameters", &StateMachineController::m_Parameters)
        .Add("States", &StateMachineController::m_States)
        .Add("Transitions", &StateMachineController::m_Transitions);
}

int StateMachineController::IndexOf(int i_State) const
{
    // When two states share a name, the first is found.
    for (std::size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i].Name.Hash() == i_State)
            return static_cast<int>(i);
    return -1;
}

std::vector<std::string> StateMachineController::Slots() const
{
    std::vector<std::string> slots;
    // Slots used by several motions appear once for each, and a motion without a slot adds an
    // empty name.
    for (const ControllerState& state : m_States)
        for (const ControllerMotion& motion : state.Motions())
            slots.push_back(motion.Slot);
    return slots;
}

float StateMachineController::DefaultOf(int i_Parameter) const
{
    // Every call hashes the names until one fits. A parameter that the controller doesn't list
    // starts at 0.
    for (const auto& [name, value] : m_Parameters)
        if (NameHash(name) == i_Parameter)
            return value;
    return 0.0f;
}

void StateMachineController::OnValidate()
{
    // Equal neighbours pass: 0, 1, 1 is accepted, while 0, 2, 1 is logged.
    for (const ControllerState& state : m_States)
        if (!std::ranges::is_sorted(state.Blend, {}, &ControllerMotion::Threshold))
            Log::Error("{}: the thresholds of \"{}\" must rise", Name(), state.Name.Text());

    const auto expectState = [this](const HashedName& i_State) {
        if (IndexOf(i_State.Hash()) < 0)
            Log::Error("{}: a transition names the unknown state \"{}\"", Name(), i_State.Text());
    };
    for (const ControllerTransition& transition : m_Transitions)
    {
        // An empty `From` stands for any state and has nothing to look up, whereas `To` must
        // always lead to a known one.
        if (!transition.From.IsEmpty())
            expectState(transition.From);
        expectState(transition.To);
    }
}
