#pragma once

#include "engine/core/math/Vector.h"

#include <optional>
#include <variant>
#include <vector>

/// Shapes in world space and exact distances between them.
namespace Collision
{
/// Every point within the radius of a segment; a sphere when the ends are equal.
struct Capsule
{
    Vector3 A = Zero;
    Vector3 B = Zero;
    float Radius = 0.0f;

    Capsule Moved(const Vector3& i_Offset) const { return {A + i_Offset, B + i_Offset, Radius}; }
    Capsule Grown(float i_Amount) const { return {A, B, Radius + i_Amount}; }
};

struct Box
{
    Vector3 Center = Zero;
    Vector3 HalfSize = Zero;
    Matrix3 Axes{1.0f};
};

/// Solid from both sides.
struct Triangle
{
    Vector3 A, B, C;

    /// Twice the area long.
    Vector3 AreaNormal() const { return Cross(B - A, C - A); }
};

/// A box along the world's axes.
struct Extent
{
    Vector3 Min = Zero;
    Vector3 Max = Zero;
};

using Convex = std::variant<Capsule, Box, Triangle>;
using Shape = std::variant<Capsule, Box, std::vector<Triangle>>;

/// Where a capsule is nearest to an obstacle.
struct Gap
{
    float Distance = 0.0f; ///< Negative when they overlap.
    Vector3 Point = Zero;  ///< On the obstacle.
    Vector3 Normal = Up;   ///< From the obstacle towards the capsule.
};

struct Impact
{
    float Travel = 0.0f; ///< Metres covered before the touch.
    Vector3 Point = Zero;
    Vector3 Normal = Up;
};

Extent ExtentOf(const Capsule& i_Capsule);

Gap Measure(const Capsule& i_Capsule, const Convex& i_Obstacle);

/// The first touch of a capsule that moves along a unit direction. One that already touches may leave or glide.
std::optional<Impact> Sweep(const Capsule& i_Capsule, const Vector3& i_Direction, float i_Length,
                            const Convex& i_Obstacle);

/// The normal of the face under a contact; on an edge, of the adjoining face that looks most upwards.
Vector3 SurfaceNormal(const Convex& i_Obstacle, const Vector3& i_ContactNormal);

/// Adds the shape's surface; a capsule counts as the box around it.
void AppendTriangles(const Shape& i_Shape, std::vector<Triangle>& o_Triangles);
}
