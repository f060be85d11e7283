#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>

class Collider;

enum class eTriggers
{
    Ignore,
    Include
};

struct RaycastHit
{
    Collider* Other = nullptr;
    Vector3 Point = Zero;
    Vector3 Normal = Up;
    float Distance = 0.0f;
};

/// Questions about the enabled colliders, as they stand now. None allocates.
namespace Physics
{
Vector3 Gravity();

/// The nearest hit. A ray that starts inside a box, sphere or capsule does not hit that one.
std::optional<RaycastHit> Raycast(const Vector3& i_Origin, const Vector3& i_Direction, float i_MaxDistance,
                                  LayerMask i_Layers = LayerMask::Everything(),
                                  eTriggers i_Triggers = eTriggers::Ignore);

/// These fill the buffer in the order in which the colliders were enabled, and return how many they put there.
int OverlapSphere(const Vector3& i_Center, float i_Radius, std::span<Collider*> o_Results,
                  LayerMask i_Layers = LayerMask::Everything(), eTriggers i_Triggers = eTriggers::Ignore);
int OverlapCapsule(const Vector3& i_From, const Vector3& i_To, float i_Radius, std::span<Collider*> o_Results,
                   LayerMask i_Layers = LayerMask::Everything(), eTriggers i_Triggers = eTriggers::Ignore);

/// Has the colliders take their transforms now, and not at the next query or fixed step.
void SyncTransforms();
}
