/*
 * Answers raycasts and overlap questions from the world's PhysicsSystem. The queries go through
 * SyncedSpace, which first refreshes colliders whose transform or shape has changed, and then
 * filter the candidates by layer and trigger setting. Results point at the live colliders, not at
 * copies.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace Physics
{
namespace
{
/// The library places a hit as a fraction of the ray, which loses precision on a longer one.
constexpr float LongestRay = 1000.0f;

bool IsWanted(const Collider& i_Collider, LayerMask i_Layers, eTriggers i_Triggers)
{
    return i_Layers.Contains(i_Collider.GetSceneObject()->Layer()) &&
           (i_Triggers == eTriggers::Include || !i_Collider.IsTrigger());
}
}

Vector3 Gravity()
{
    return World::Get<PhysicsSystem>().Settings().Gravity();
}

std::optional<RaycastHit> Raycast(const Vector3& i_Origin, const Vector3& i_Direction, float i_MaxDistance,
                                  LayerMask i_Layers, eTriggers i_Triggers)
{
    // A near-zero direction has no unit vector to trace along.
    if (IsNearZero(i_Direction) || i_MaxDistance < Math::Epsilon)
        return std::nullopt;

    Collision::Space& space = World::Get<PhysicsSystem>().SyncedSpace();
    // The first wanted hit is returned, so this relies on Trace yielding hits from near to far. A
    // request for 5000 metres is traced as 1000.
    for (const auto& [body, impact] :
         space.Trace(i_Origin, Normalized(i_Direction), std::min(i_MaxDistance, LongestRay)))
    {
        if (IsWanted(body->Owner(), i_Layers, i_Triggers))
            return RaycastHit{&body->Owner(), impact.Point, impact.Normal, impact.Travel};
    }
    return std::nullopt;
}

int OverlapSphere(const Vector3& i_Center, float i_Radius, std::span<Collider*> o_Results, LayerMask i_Layers,
                  eTriggers i_Triggers)
{
    return OverlapCapsule(i_Center, i_Center, i_Radius, o_Results, i_Layers, i_Triggers);
}

int OverlapCapsule(const Vector3& i_From, const Vector3& i_To, float i_Radius, std::span<Collider*> o_Results,
                   LayerMask i_Layers, eTriggers i_Triggers)
{
    const Collision::Capsule capsule{i_From, i_To, i_Radius};
    size_t count = 0;
    for (const Collision::Body* body : World::Get<PhysicsSystem>().SyncedSpace().Near(Collision::ExtentOf(capsule)))
    {
        // The room check comes first, so a full buffer costs no further overlap tests. With two
        // slots and five overlaps the result is 2, not 5.
        if (count < o_Results.size() && IsWanted(body->Owner(), i_Layers, i_Triggers) && body->Overlaps(capsule))
            o_Results[count++] = &body->Owner();
    }
    return static_cast<int>(count);
}

void SyncTransforms()
{
    // Fetching the space is what places the colliders; the reference itself is not needed.
    World::Get<PhysicsSystem>().SyncedSpace();
}
}
