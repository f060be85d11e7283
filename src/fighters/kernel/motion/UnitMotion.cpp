/*
 * Holds one motion type at a time and lets requests compete for it by priority. An accepted
 * request changes the velocity at once; OnUpdate() then refreshes it and applies the push last, so
 * that the push wins.
 */
#include "fighters/kernel/motion/UnitMotion.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
template <class T>
T* TUnitMotion::UpdateMotionData(int i_Priority)
{
    // Equal priority gets through, so the same caller can ask every frame. With 2 in charge, a
    // request at 0 is refused and one at 3 takes over, after which 2 is refused as well.
    if (m_MotionType && i_Priority < m_MotionType->Priority)
        return nullptr;
    if (!dynamic_cast<T*>(m_MotionType.get()))
    {
        if (m_MotionType)
            m_MotionType->Stop(false);
        m_MotionType = std::make_unique<T>();
    }
    // Needed on reuse too, since the accepted request's priority becomes the one to beat.
    m_MotionType->Initialize(*this, i_Priority);
    return static_cast<T*>(m_MotionType.get());
}

void TUnitMotion::OnUpdate()
{
    m_MovementType = eMovementType::None;
    // The velocity is left as it was; only the movement type tells that the fighter does not move.
    if (!m_CanMove || !Character()->IsAlive())
        return;
    if (m_MotionType)
        m_MovementType = m_MotionType->OnUpdate();
    m_MovementType = m_Transient.OnUpdate(*this);
}

void TUnitMotion::SetMoveDirection(const Vector3& i_Velocity)
{
    m_MoveDirection = i_Velocity;
    m_MovePosition = MyTransform()->TransformPoint(i_Velocity);
}

void TUnitMotion::SetMotionTransient(const Vector3& i_Direction, float i_Speed, float i_Duration, float i_Fade)
{
    // There is room for one push, so a new one replaces the old, even in mid-fade.
    m_Transient.Set(Normalized(i_Direction) * i_Speed, CurrentTime(), i_Duration, i_Fade);
}

void TUnitMotion::MoveToDirection(const Vector3& i_Velocity, eSpace i_Space, int i_Priority)
{
    if (MotionToDirection* motion = UpdateMotionData<MotionToDirection>(i_Priority))
        m_MovementType = motion->Setup(i_Velocity, i_Space);
}

void TUnitMotion::StopToDirection(int i_Priority)
{
    // A stop has to pass the same priority check as a move.
    if (MotionToDirection* motion = UpdateMotionData<MotionToDirection>(i_Priority))
        motion->Stop(true);
}

void UnitMotionController::Describe(Fields<UnitMotionController>& i_Fields)
{
    i_Fields.Add("m_MotionData", &UnitMotionController::m_MotionData);
}
}
