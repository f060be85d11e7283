/*
 * Trails a target with damping and reports the resulting view. `Track` moves the object and leaves
 * its rotation alone; `Shot` adds the heading and any enabled offset to its result only, so
 * neither builds up from frame to frame.
 */
#include "engine/animation/cameras/VirtualCamera.h"

#include "engine/animation/cameras/CameraOffset.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(VirtualCamera);

void VirtualCamera::Describe(Fields<VirtualCamera>& i_Fields)
{
    i_Fields.Add("m_Follow", &VirtualCamera::m_Follow)
        .Add("m_FollowOffset", &VirtualCamera::m_FollowOffset)
        .Add("m_Damping", &VirtualCamera::m_Damping)
        .Add("m_FieldOfView", &VirtualCamera::m_FieldOfView)
        .Add("m_TurnsWithFollow", &VirtualCamera::m_TurnsWithFollow);
}

void VirtualCamera::Track(float i_Seconds)
{
    // True on the first call with a target and after each change. Clearing the target is
    // remembered too, so setting the same one again jumps.
    const bool isNewTarget = std::exchange(m_Tracked, m_Follow) != m_Follow;
    if (!m_Follow)
        return;

    const Vector3 current = GetTransform()->Position();
    Vector3 position = m_Follow->Position() + heading() * m_FollowOffset;
    // The exponential is the share of the gap that remains: with a damping of 0.5 s, a step of 0.5
    // s leaves 37%. An axis without damping goes straight to its goal, which also avoids dividing
    // by 0.
    for (int axis = 0; axis < 3; ++axis)
        if (!isNewTarget && m_Damping[axis] > 0.0f)
            position[axis] = Math::Lerp(position[axis], current[axis], std::exp(-i_Seconds / m_Damping[axis]));
    GetTransform()->SetPosition(position);
}

CameraShot VirtualCamera::Shot() const
{
    CameraShot shot{GetTransform()->Position(), heading() * GetTransform()->Rotation(), m_FieldOfView};
    if (const CameraOffset* offset = GetComponent<CameraOffset>(); offset && offset->IsEnabled())
        shot.Position += offset->Offset();
    return shot;
}

Quaternion VirtualCamera::heading() const
{
    if (!m_TurnsWithFollow || !m_Follow)
        return Identity;
    // A target that faces straight up or down has no heading. Otherwise the angle runs from +Z
    // towards +X: facing +X gives 90 degrees.
    const Vector3 forward = Flattened(m_Follow->Forward());
    return IsNearZero(forward) ? Identity : AngleAxis(std::atan2(forward.x, forward.z) * Math::RadToDeg, Up);
}
