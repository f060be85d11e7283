/*
 * Works out a goal point beside a target from where source and target are at each read.
 */
#include "sequencing/locations/Positions.h"

PositionTowards::PositionTowards(Transform* i_Target, const Vector3& i_Axis, const Vector3& i_Offset, float i_Distance)
    : m_Target(i_Target), m_Axis(glm::notEqual(i_Axis, Zero)), m_Offset(i_Offset), m_Distance(i_Distance)
{
}

Vector3 PositionTowards::GetPosition(const SceneObject* i_Source) const
{
    if (!HasPosition(i_Source))
        return Zero;
    const Vector3 source = i_Source->GetTransform()->Position();
    Vector3 point = m_Target->TransformPoint(m_Offset);
    // Source at x = 0, point at x = 10 and distance 2 give 8; so does a source at 9, which backs
    // off.
    if (m_Distance > 0.0f)
        point -= Normalized(point - source) * m_Distance;
    return glm::mix(source, point, m_Axis);
}
