#pragma once

#include "engine/animation/controller/AnimatorController.h"
#include "engine/animation/controller/HashedName.h"
#include "engine/core/Enum.h"

#include <map>
#include <vector>

/// A clip of a state.
struct ControllerMotion
{
    static void Describe(Fields<ControllerMotion>& i_Fields);

    Handle<AnimationClip> Clip;
    std::string Slot;       ///< The name by which an override controller replaces the clip.
    float Threshold = 0.0f; ///< In a blend: the parameter's value at which this clip alone plays.
};

/// Plays one clip, a blend of clips along one parameter, or nothing.
struct ControllerState
{
    static void Describe(Fields<ControllerState>& i_Fields);

    /// The blend's clips, or the single one.
    std::vector<ControllerMotion> Motions() const;

    HashedName Name;
    float Speed = 1.0f;
    Handle<AnimationClip> Clip;
    std::string Slot;
    HashedName Parameter;
    std::vector<ControllerMotion> Blend; ///< In rising order of threshold.
};

struct TransitionCondition
{
    enum class eTest
    {
        NotEqual,
        Equal,
        Greater,
        Less
    };
    BOOST_DESCRIBE_NESTED_ENUM(eTest, NotEqual, Equal, Greater, Less)

    static void Describe(Fields<TransitionCondition>& i_Fields);

    bool IsMetBy(double i_Value) const;

    HashedName Parameter;
    eTest Is = eTest::NotEqual; ///< The defaults test that a flag or trigger is set.
    float Value = 0.0f;
};

struct ControllerTransition
{
    static void Describe(Fields<ControllerTransition>& i_Fields);

    HashedName From; ///< Empty for any state; such a transition never restarts the state that it leads to.
    HashedName To;
    float Duration = 0.0f; ///< Seconds of cross-fade.
    float ExitTime = 0.0f; ///< The share of its length that the state must have played first.
    std::vector<TransitionCondition> When;
};

/// States and the transitions between them. It starts in its first state, and of the transitions that are due it takes
/// the first.
class StateMachineController final : public AnimatorController
{
public:
    static void Describe(Fields<StateMachineController>& i_Fields);

    Handle<const StateMachineController> Machine() const override { return this; }

    const std::vector<ControllerState>& States() const { return m_States; }
    const std::vector<ControllerTransition>& Transitions() const { return m_Transitions; }
    /// -1 for an unknown state.
    int IndexOf(int i_State) const;
    /// The slot of each clip, state by state.
    std::vector<std::string> Slots() const;
    /// A parameter's value until game code sets it.
    float DefaultOf(int i_Parameter) const;

    void OnValidate() override;

private:
    std::map<std::string, float> m_Parameters;
    std::vector<ControllerState> m_States;
    std::vector<ControllerTransition> m_Transitions;
};
