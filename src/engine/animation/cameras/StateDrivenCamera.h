#pragma once

#include "engine/animation/Stepper.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/animation/controller/HashedName.h"

class Animator;
class Camera;

/// Gives a real camera the view of the virtual camera that belongs to an animator's current state, and eases from one
/// view to the next in unscaled time. It works after `OnLateFrame`. A state that has no camera keeps the last.
class StateDrivenCamera : public Component
{
public:
    struct StateCamera
    {
        static void Describe(Fields<StateCamera>& i_Fields);

        HashedName State;
        Handle<VirtualCamera> View;
    };

    /// The length of a change between states; an empty name is any state, and 0 seconds is a cut.
    struct Blend
    {
        static void Describe(Fields<Blend>& i_Fields);

        HashedName From;
        HashedName To;
        float Seconds = 0.0f;
    };

    static void Describe(Fields<StateDrivenCamera>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

    Handle<Animator> AnimatedTarget() const { return m_AnimatedTarget; }
    Handle<VirtualCamera> LiveCamera() const { return m_Live; }
    bool IsBlending() const { return m_BlendElapsed < m_BlendSeconds; }

private:
    friend class Stepper<StateDrivenCamera>;

    static constexpr ePhase StepPhase = ePhase::Cameras;

    void step();
    void enter(const StateCamera& i_Entry);
    float blendSeconds(int i_From, int i_To) const;

    Handle<Camera> m_Camera;
    Handle<Animator> m_AnimatedTarget;
    std::vector<StateCamera> m_States;
    std::vector<Blend> m_Blends; ///< The first that fits holds.
    float m_DefaultBlend = 0.5f;

    int m_State = 0;
    Handle<VirtualCamera> m_Live;
    Handle<VirtualCamera> m_Outgoing; ///< None when a blend was interrupted: the new one starts from a still view.
    CameraShot m_From;
    CameraShot m_Shown;
    float m_BlendElapsed = 0.0f;
    float m_BlendSeconds = 0.0f;
};
