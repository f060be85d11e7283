/*
 * Picks the virtual camera for the animator's current state and writes its view to the real
 * camera. Each step first moves the virtual cameras, then lets `enter` switch the live one if the
 * state asks for it, and last mixes the outgoing and the live view into `m_Shown`. That shown view
 * is kept between steps, since an interrupted blend continues from it.
 */
#include "engine/animation/cameras/StateDrivenCamera.h"

#include "engine/animation/Animator.h"
#include "engine/core/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(StateDrivenCamera);

namespace
{
CameraShot Lerp(const CameraShot& i_From, const CameraShot& i_To, float i_T)
{
    return {::Lerp(i_From.Position, i_To.Position, i_T), Slerp(i_From.Rotation, i_To.Rotation, i_T),
            Math::Lerp(i_From.FieldOfView, i_To.FieldOfView, i_T)};
}

bool Fits(const HashedName& i_Pattern, int i_State)
{
    return i_Pattern.IsEmpty() || i_Pattern.Hash() == i_State;
}
}

void StateDrivenCamera::StateCamera::Describe(Fields<StateCamera>& i_Fields)
{
    i_Fields.Add("State", &StateCamera::State).Add("View", &StateCamera::View);
}

void StateDrivenCamera::Blend::Describe(Fields<Blend>& i_Fields)
{
    i_Fields.Add("From", &Blend::From).Add("To", &Blend::To).Add("Seconds", &Blend::Seconds);
}

void StateDrivenCamera::Describe(Fields<StateDrivenCamera>& i_Fields)
{
    i_Fields.Add("m_Camera", &StateDrivenCamera::m_Camera)
        .Add("m_AnimatedTarget", &StateDrivenCamera::m_AnimatedTarget)
        .Add("m_States", &StateDrivenCamera::m_States)
        .Add("m_Blends", &StateDrivenCamera::m_Blends)
        .Add("m_DefaultBlend", &StateDrivenCamera::m_DefaultBlend);
}

void StateDrivenCamera::OnEnabled()
{
    Stepper<StateDrivenCamera>::Add(this);
}

void StateDrivenCamera::OnDisabled()
{
    Stepper<StateDrivenCamera>::Remove(this);
}

void StateDrivenCamera::step()
{
    const int state = m_AnimatedTarget ? m_AnimatedTarget->CurrentState() : 0;
    // One view may serve several states. It is tracked only at its first entry, as a second call
    // in the same frame would apply the damping twice.
    for (auto entry = m_States.begin(); entry != m_States.end(); ++entry)
    {
        if (!entry->View)
            continue;
        // Waiting cameras keep up too, so that a blend never starts towards a stale view.
        if (std::ranges::find(m_States, entry->View, &StateCamera::View) == entry)
            entry->View->Track(Time::Delta());
        if (entry->State.Hash() == state)
            enter(*entry);
    }
    if (!m_Live)
        return;

    // The cap makes `IsBlending` false once the time is up, so the last frame shows the live view
    // exactly. It also keeps the division below away from 0 seconds. A blend of 0.5 s is at 0.5 of
    // its way after 0.25 s.
    m_BlendElapsed = std::min(m_BlendElapsed + Time::UnscaledDelta(), m_BlendSeconds);
    m_Shown = m_Live->Shot();
    if (IsBlending())
        m_Shown = Lerp(m_Outgoing ? m_Outgoing->Shot() : m_From, m_Shown,
                       Math::SmoothStep(0.0f, 1.0f, m_BlendElapsed / m_BlendSeconds));
    if (m_Camera)
    {
        m_Camera->GetTransform()->SetPose(m_Shown.Position, m_Shown.Rotation);
        m_Camera->SetFieldOfView(m_Shown.FieldOfView);
    }
}

void StateDrivenCamera::enter(const StateCamera& i_Entry)
{
    // The state is recorded even if the view stays the same, so that the next blend is looked up
    // from the state that was really left.
    const int previous = std::exchange(m_State, i_Entry.State.Hash());
    if (i_Entry.View == m_Live)
        return;
    // This must read `IsBlending` before the blend's times are overwritten below. Outside a blend
    // the outgoing camera keeps moving while it fades; within one, `m_From` holds the mixed view
    // last shown, which avoids a jump.
    m_Outgoing = IsBlending() ? Handle<VirtualCamera>() : m_Live;
    m_From = m_Shown;
    // The first camera has nothing to blend from and cuts in; negative seconds also count as a
    // cut.
    m_BlendSeconds = m_Live ? std::max(blendSeconds(previous, m_State), 0.0f) : 0.0f;
    m_BlendElapsed = 0.0f;
    m_Live = i_Entry.View;
}

float StateDrivenCamera::blendSeconds(int i_From, int i_To) const
{
    for (const Blend& blend : m_Blends)
        if (Fits(blend.From, i_From) && Fits(blend.To, i_To))
            return blend.Seconds;
    return m_DefaultBlend;
}
