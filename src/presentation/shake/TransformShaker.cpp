/*
 * Steps the pivot in a fixed order: the spring draws it toward rest, both sets of shakes advance,
 * and their sum is added to the pose. The pivot holds the state as well as the result, since the
 * next spring step starts from the pushed pose. The visible swing is therefore a balance between
 * pushes and spring, and changing a smooth time also changes how strong a shake looks.
 */
#include "presentation/shake/TransformShaker.h"

#include "engine/core/Time.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"
#include "framework/utils/ProjectUtils.h"

using namespace Ravix::Game::Utils;

namespace
{
constexpr float PushesPerSecond = 60.0f;
}

void TransformShaker::Describe(Fields<TransformShaker>& i_Fields)
{
    i_Fields.Add("m_ShakeTarget", &TransformShaker::m_ShakeTarget)
        .Add("m_StartPosition", &TransformShaker::m_StartPosition)
        .Add("m_StartRotation", &TransformShaker::m_StartRotation)
        .Add("m_SmoothTimePosition", &TransformShaker::m_SmoothTimePosition)
        .Add("m_SmoothTimeRotation", &TransformShaker::m_SmoothTimeRotation);
}

void TransformShaker::OnStartUp()
{
    if (m_ShakeTarget)
        m_ShakeTarget->SetPose(m_StartPosition, FromEuler(m_StartRotation));
}

void TransformShaker::OnUpdate()
{
    Transform* pivot = m_ShakeTarget;
    const float seconds = Time::Delta();
    // When no time passes, nothing moves: the pose, the noise and the weights all wait.
    if (!pivot || seconds <= 0.0f)
        return;

    // The velocities are members because the spring carries them from one update to the next.
    pivot->SetPose(SmoothDamp(pivot->Position(), m_StartPosition, m_PositionVelocity, m_SmoothTimePosition, seconds),
                   ProjectUtils::SmoothDamp(pivot->Rotation(), FromEuler(m_StartRotation), m_RotationVelocity,
                                            m_SmoothTimeRotation, seconds));

    // Both sets see the pivot after the spring and before the push, so they measure their distance
    // to a source from the same place.
    m_ShakeSustain.Update(*pivot);
    m_ShakeBurst.Update(*pivot);
    // A short frame gets its share of the push. In a hit pause the spring hardly moves, and whole ones would pile up.
    const float share = std::min(seconds * PushesPerSecond, 1.0f);
    // At 120 frames a second the share is 0.5; at 60 or fewer it is 1.
    const Vector3 push = (m_ShakeSustain.AdditivePosition() + m_ShakeBurst.AdditivePosition()) * share;
    const Vector3 turn = (m_ShakeSustain.AdditiveRotation() + m_ShakeBurst.AdditiveRotation()) * share;
    // The push is added in the parent's space, although the spring works in world space. At full
    // share a sum of 0.2 moves an axis by 0.2.
    pivot->SetLocalPosition(pivot->LocalPosition() + push * ShakeEffect::COEF_SHAKE_POSITION);
    // Here a sum of 0.2 turns an axis by 5 degrees.
    pivot->SetLocalEulerAngles(pivot->LocalEulerAngles() + turn * ShakeEffect::COEF_SHAKE_ROTATION);
}

void TransformShaker::AddBurstShake(float i_Delay, float i_Duration, const ShakeEffect& i_Effect)
{
    m_ShakeBurst.AddBurst(i_Delay, i_Duration, i_Effect);
}

void TransformShaker::StopBurstShakes(float i_Delay, float i_Transition)
{
    m_ShakeBurst.RemoveBursts(i_Delay, i_Transition);
}

void TransformShaker::AddSustainShake(int i_Layer, float i_Delay, float i_Transition, const ShakeEffect& i_Effect)
{
    m_ShakeSustain.AddSustain(i_Layer, i_Delay, i_Transition, i_Effect);
}

void TransformShaker::RemoveSustainShake(int i_Layer, float i_Delay, float i_Transition)
{
    m_ShakeSustain.RemoveSustain(i_Layer, i_Delay, i_Transition);
}
