/*
 * Keeps one facing request up to date and reports when it has ended. The owner's forward direction
 * and clock decide that, so the layer needs an owner with a fighter.
 */
#include "fighters/kernel/facing/FacingLayer.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
FacingLayer::FacingLayer(const TUnit& i_Owner, bool i_AutoDestroyOnReach, float i_AutoDestroyOnTimeout)
    : m_Direction(i_Owner.MyTransform()->Forward()), m_AutoDestroyOnReach(i_AutoDestroyOnReach),
      m_AutoDestroyOnTimeout(i_AutoDestroyOnTimeout), m_StartTime(i_Owner.CurrentTime())
{
}

bool FacingLayer::IsReached(const TUnit& i_Owner, const Vector3& i_Direction)
{
    return Angle(i_Direction, i_Owner.MyTransform()->Forward()) <= MAX_ANGLE_ERROR;
}

void FacingLayer::SetDirection(const Vector3& i_Direction)
{
    // The target is dropped too, or the next update would overwrite this direction.
    m_Direction = Normalized(i_Direction);
    m_Target = nullptr;
}

bool FacingLayer::OnUpdate(const TUnit& i_Owner)
{
    if (m_Target)
    {
        const Vector3 offset = m_Target->Position() - i_Owner.MyTransform()->Position();
        // Standing on the target gives no direction, so the last one stays.
        if (!IsNearZero(offset))
            m_Direction = Normalized(offset);
    }
    if (m_AutoDestroyOnReach && IsReached(i_Owner, m_Direction))
        return true;
    // A negative timeout never expires. Started at 10 with 0.5, the layer ends once the clock
    // passes 10.5.
    return m_AutoDestroyOnTimeout >= 0.0f && m_StartTime + m_AutoDestroyOnTimeout < i_Owner.CurrentTime();
}
}
