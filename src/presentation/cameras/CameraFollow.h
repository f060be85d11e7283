#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

namespace Ravix::Game::Helpers
{
/// Glides its object after a target and turns it to look there. Offsets are along the target's level axes.
class CameraFollow : public Component
{
public:
    static void Describe(Fields<CameraFollow>& i_Fields);

    void OnLateFrame() override;

    void SetTarget(Handle<Transform> i_Target) { Target = i_Target; }

    Handle<Transform> Target;
    Vector3 DistanceToTarget{0.0f, 3.0f, -5.0f};
    Vector3 LookAtOffset = Zero;
    float LookAtTargetModifier = 1.0f; ///< From 0, looking the way the target does, to 1, looking at it.
    float MovementSpeed = 10.0f;       ///< Shares of the remaining way a second.
    float RotationSpeed = 10.0f;
};
}
