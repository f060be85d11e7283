#pragma once

#include "engine/animation/HumanBone.h"
#include "engine/animation/NameHash.h"
#include "engine/animation/Stepper.h"
#include "engine/animation/controller/AnimatorParameters.h"
#include "engine/animation/pose/Pose.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class AnimationOutput;
class AnimatorController;
class ControllerNode;
class PlayableGraph;
class Skeleton;

/// Poses the bones below its object once a frame, between `OnFrame` and `OnLateFrame`: from its own controller, or from
/// a graph that drives it. It finds the bones when it first needs them. Parameters and states go by their `NameHash`.
class Animator : public Component
{
public:
    enum class eUpdateMode
    {
        Normal = 0,
        UnscaledTime = 2
    };
    BOOST_DESCRIBE_NESTED_ENUM(eUpdateMode, Normal, UnscaledTime)

    static void Describe(Fields<Animator>& i_Fields);

    Animator();
    ~Animator() override;

    void OnEnabled() override;
    void OnDisabled() override;

    Handle<AnimatorController> Controller() const { return m_Controller; }
    /// Starts it from its first state.
    void SetController(Handle<AnimatorController> i_Controller);

    /// While the output's graph plays, it is shown in place of the animator's own controller, on the graph's clock.
    void SetDriver(Handle<AnimationOutput> i_Output) { m_Driver = i_Output; }

    eUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(eUpdateMode i_Mode) { m_UpdateMode = i_Mode; }

    /// None when the model has no such bone.
    Handle<Transform> GetBone(eHumanBone i_Bone);

    AnimatorParameters& Parameters() { return m_Parameters; }
    float GetFloat(int i_Name) const { return static_cast<float>(parameter(i_Name)); }
    int GetInteger(int i_Name) const { return static_cast<int>(parameter(i_Name)); }
    bool GetBool(int i_Name) const { return parameter(i_Name) != 0.0; }
    void SetFloat(int i_Name, float i_Value) { m_Parameters.Set(i_Name, i_Value); }
    void SetInteger(int i_Name, int i_Value) { m_Parameters.Set(i_Name, i_Value); }
    void SetBool(int i_Name, bool i_Value) { m_Parameters.Set(i_Name, i_Value); }
    /// It stays set until a transition uses it.
    void SetTrigger(int i_Name) { m_Parameters.Set(i_Name, 1.0, true); }
    void ResetTrigger(int i_Name) { m_Parameters.Set(i_Name, 0.0, true); }

    /// The state that its own controller entered last; 0 without one.
    int CurrentState();
    /// Fades its own controller into a state. The duration is a share of the current state's length, and the start a
    /// share of the new one's.
    void CrossFade(std::string_view i_State, float i_Duration, float i_StartProgress = 0.0f);

    /// The root motion of the latest step: metres in world space, and a turn to follow the model's rotation. The
    /// animator never moves the model, so the flag only records that a receiver of `OnRootMotion` does.
    const Vector3& DeltaPosition() const { return m_Delta.Position; }
    const Quaternion& DeltaRotation() const { return m_Delta.Rotation; }
    bool ApplyRootMotion() const { return m_ApplyRootMotion; }
    void SetApplyRootMotion(bool i_Apply) { m_ApplyRootMotion = i_Apply; }

    /// Raised after each step.
    Event<> OnRootMotion;

private:
    friend class Stepper<Animator>;

    static constexpr ePhase StepPhase = ePhase::Animation;

    void step();
    double parameter(int i_Name) const;
    Skeleton& skeleton();
    ControllerNode* ownNode();

    Handle<AnimatorController> m_Controller;
    eUpdateMode m_UpdateMode = eUpdateMode::Normal;
    bool m_ApplyRootMotion = false;

    AnimatorParameters m_Parameters;
    std::unique_ptr<Skeleton> m_Skeleton;
    std::unique_ptr<PlayableGraph> m_OwnGraph;
    Handle<ControllerNode> m_OwnNode;
    Handle<AnimationOutput> m_Driver;
    RootMotion m_Delta;
};
