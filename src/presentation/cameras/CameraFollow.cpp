/*
 * Moves and turns its object after the target once a frame, in the late update. Both the position
 * and the rotation cover only a share of what remains, so the motion slows as it closes in.
 */
#include "presentation/cameras/CameraFollow.h"

#include "engine/core/Time.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"

namespace Ravix::Game::Helpers
{
REGISTER_TYPE(CameraFollow);

void CameraFollow::Describe(Fields<CameraFollow>& i_Fields)
{
    i_Fields.Add("Target", &CameraFollow::Target)
        .Add("DistanceToTarget", &CameraFollow::DistanceToTarget)
        .Add("LookAtOffset", &CameraFollow::LookAtOffset)
        .Add("LookAtTargetModifier", &CameraFollow::LookAtTargetModifier)
        .Add("MovementSpeed", &CameraFollow::MovementSpeed)
        .Add("RotationSpeed", &CameraFollow::RotationSpeed);
}

void CameraFollow::OnLateFrame()
{
    if (!Target)
        return;

    const Vector3 forward = Normalized(Flattened(Target->Forward()));
    const Vector3 right = Normalized(Flattened(Target->Right()));
    // For a target at the origin facing along z, the default offset (0, 3, -5) gives a point 3
    // above and 5 behind.
    const auto beside = [&](const Vector3& i_Offset) {
        return Target->Position() + Up * i_Offset.y + forward * i_Offset.z + right * i_Offset.x;
    };

    Transform* camera = GetTransform();
    const Quaternion current = camera->Rotation();
    const auto along = [&](const Vector3& i_Direction) {
        // A direction without length has no rotation, so the present one is kept.
        return IsNearZero(i_Direction) ? current : LookRotation(i_Direction);
    };

    // At speed 10 and a frame of 0.02 s the share is 0.2: a gap of 5 shrinks to 4.
    const Vector3 position = Lerp(camera->Position(), beside(DistanceToTarget), Time::Delta() * MovementSpeed);
    // Aims from the new position, so the turn fits where the camera will stand this frame.
    const Quaternion wanted = Lerp(along(forward), along(beside(LookAtOffset) - position), LookAtTargetModifier);
    camera->SetPose(position, Lerp(current, wanted, Time::Delta() * RotationSpeed));
}
}
