#pragma once

#include "engine/physics/collision/Geometry.h"

#include <span>

class Collider;

namespace Collision
{
struct Obstacle
{
    Convex Piece;
    Collider* Owner = nullptr;
    /// Another walker: it blocks sideways only, so nobody climbs it or stands on it.
    bool IsWalker = false;
    /// The way to part from another walker that stands on the very same spot.
    Vector3 Escape = Right;
};

/// An upright capsule that walks among obstacles.
struct Walker
{
    Capsule Body;             ///< A is the lower end.
    float SlopeLimit = 45.0f; ///< Degrees.
    float StepHeight = 0.3f;
    /// The height of the point it stands on; none in the air.
    std::optional<float> Footing;
};

struct WalkContact
{
    Collider* Other = nullptr;
    Vector3 Point = Zero;
    Vector3 Normal = Up;
};

struct WalkResult
{
    Vector3 Offset = Zero;
    std::optional<float> Footing;
    bool HitSide = false;
    bool HitCeiling = false;
};

/// Everything that a walk with this motion can touch lies in here.
Extent WalkExtent(const Walker& i_Walker, const Vector3& i_Motion);

/// Leaves whatever it overlaps, then moves as far as it can: along walls, up steps and walkable slopes, and down
/// steep ones. What it runs into is added to the contacts.
WalkResult Walk(const Walker& i_Walker, const Vector3& i_Motion, std::span<const Obstacle> i_Obstacles,
                std::vector<WalkContact>& o_Contacts);
}
