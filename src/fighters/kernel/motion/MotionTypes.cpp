/*
 * Works out the velocity behind movement requests and lays pushes over it. MotionToDirection eases
 * the velocity towards a request in Setup() and holds it in OnUpdate(); MotionTransient then
 * blends in a timed push. Both write through SetMoveDirection(), so the motion unit's velocity is
 * their shared state, and the next step starts from whatever was written last.
 */
#include "fighters/kernel/motion/MotionTypes.h"

#include "fighters/kernel/motion/UnitMotion.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
namespace
{
/// A tenth of a metre a second counts as standing still.
constexpr float RestingSqrSpeed = 0.01f;

eMovementType MovementAt(const Vector3& i_Velocity)
{
    return SqrLength(i_Velocity) > RestingSqrSpeed ? eMovementType::MoveToDirection : eMovementType::None;
}
}

void TMotionType::Initialize(TUnitMotion& i_Motion, int i_Priority)
{
    m_Motion = &i_Motion;
    Priority = i_Priority;
}

// The motion type stays in place and holds a velocity of zero. At a priority of -1, even a request
// at 0 gets in.
eMovementType TMotionType::Stop(bool)
{
    Priority = -1;
    m_Motion->SetMoveDirection(Zero);
    return eMovementType::None;
}

Vector3 TMotionType::CalculateAcceleration(Vector3 i_Target) const
{
    const Datas::MotionData& data = m_Motion->GetMotionData();
    if (!data.UseAcceleration)
        return i_Target;
    if (SqrLength(i_Target) < RestingSqrSpeed)
        i_Target = Zero;

    const Vector3& current = m_Motion->MoveDirection();
    const float wanted = SqrLength(i_Target);
    // Equal speeds count as slowing down, so a turn at constant speed uses Deceleration.
    const bool isSpeedingUp = SqrLength(current) < wanted;
    const float rate = isSpeedingUp ? data.Acceleration : data.Deceleration;
    // From rest towards 5, at a rate of 10 and a frame of 0.02 s, the step covers a fifth of the
    // gap and gives 1.
    const Vector3 next = Lerp(current, i_Target, rate * m_Motion->DeltaTime());
    // Guards against overshoot: once the part of the step along the target is as long as the
    // target, the target itself is taken.
    if (isSpeedingUp)
        return SqrLength(Project(next, i_Target)) < wanted ? next : i_Target;
    // Blending only gets nearer to zero, so the tail of a stop is cut off here.
    return wanted > RestingSqrSpeed || SqrLength(next) > RestingSqrSpeed ? next : Zero;
}

Vector3 TMotionType::CalculateSpeed(const Vector3& i_Direction) const
{
    return Normalized(i_Direction) * m_Motion->GetMotionData().Speed;
}

eMovementType MotionToDirection::Setup(const Vector3& i_Velocity, eSpace i_Space)
{
    // The velocity so far is in world space, so the request has to be too before the two are blended.
    const Transform& transform = *m_Motion->MyTransform();
    const Vector3 target = i_Space == eSpace::Self ? transform.TransformDirection(i_Velocity) : i_Velocity;
    // Each call takes a whole frame's step, so two accepted requests in one frame change the
    // velocity twice.
    m_Motion->SetMoveDirection(CalculateAcceleration(target));
    return MovementAt(i_Velocity);
}

eMovementType MotionToDirection::OnUpdate()
{
    // The velocity stays the same, but the move position is worked out again from where the
    // fighter is now.
    m_Motion->SetMoveDirection(m_Motion->MoveDirection());
    return MovementAt(m_Motion->MoveDirection());
}

void MotionTransient::Set(const Vector3& i_Velocity, float i_StartTime, float i_Duration, float i_Fade)
{
    m_Direction = i_Velocity;
    m_StartTime = i_StartTime;
    m_Duration = i_Duration;
    m_Fade = i_Fade;
}

eMovementType MotionTransient::OnUpdate(TUnitMotion& o_Motion) const
{
    const float weight = weightAt(o_Motion.CurrentTime());
    // A push that is over leaves the movement type as the motion type set it.
    if (weight <= 0.0f)
        return o_Motion.MovementType();
    o_Motion.SetMoveDirection(Lerp(o_Motion.MoveDirection(), m_Direction, weight));
    return eMovementType::MoveToDirection;
}

float MotionTransient::weightAt(float i_Time) const
{
    if (IsNearZero(m_Direction))
        return 0.0f;
    const float fading = i_Time - m_StartTime - m_Duration;
    if (fading <= 0.0f)
        return 1.0f;
    // With a start of 2, a duration of 0.5 and a fade of 0.2, the weight at 2.6 is 1 - 0.1 / 0.2 =
    // 0.5. A fade of 0 never reaches the division.
    return fading < m_Fade ? 1.0f - fading / m_Fade : 0.0f;
}
}
