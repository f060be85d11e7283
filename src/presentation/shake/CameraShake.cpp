/*
 * Carries the pose of the shaker's pivot over to the view: the pivot's position becomes the camera
 * offset and its rotation the camera's own. The shake itself is worked out on the pivot, and
 * requests for shakes pass straight on to the shaker.
 */
#include "presentation/shake/CameraShake.h"

#include "engine/animation/cameras/CameraOffset.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Game::Cameras
{
using TransformShake::ShakeEffect;

REGISTER_TYPE(CameraShake);

void CameraShake::Describe(Fields<CameraShake>& i_Fields)
{
    i_Fields.Add("m_Offset", &CameraShake::m_Offset)
        .Add("m_Camera", &CameraShake::m_Camera)
        .Add("m_Shaker", &CameraShake::m_Shaker);
}

void CameraShake::OnStartUp()
{
    // The pivot is put at rest before it is shown, so the first view doesn't depend on where it
    // was placed.
    m_Shaker.OnStartUp();
    showPose();
}

void CameraShake::OnGameReset()
{
    // With no transition, a burst whose own delay is over loses its whole weight in the shaker's
    // next step.
    StopBurstShakes(0.0f, 0.0f);
}

void CameraShake::OnLateUpdate()
{
    showPose();
    m_Shaker.OnUpdate();
}

void CameraShake::AddBurstShake(float i_Delay, float i_Duration, const ShakeEffect& i_Effect)
{
    m_Shaker.AddBurstShake(i_Delay, i_Duration, i_Effect);
}

void CameraShake::StopBurstShakes(float i_Delay, float i_Transition)
{
    m_Shaker.StopBurstShakes(i_Delay, i_Transition);
}

void CameraShake::AddSustainShake(int i_Layer, float i_Delay, float i_Transition, const ShakeEffect& i_Effect)
{
    m_Shaker.AddSustainShake(i_Layer, i_Delay, i_Transition, i_Effect);
}

void CameraShake::RemoveSustainShake(int i_Layer, float i_Delay, float i_Transition)
{
    m_Shaker.RemoveSustainShake(i_Layer, i_Delay, i_Transition);
}

void CameraShake::showPose() const
{
    const Transform* pivot = m_Shaker.ShakeTarget();
    // Offset and camera are tested apart, so either works without the other.
    if (pivot && m_Offset)
        m_Offset->SetOffset(pivot->Position());
    if (pivot && m_Camera)
        m_Camera->SetRotation(pivot->Rotation());
}
}
