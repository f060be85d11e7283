/*
 * Measures the gap between a capsule and a capsule, box or triangle, and builds sweeps on top of
 * it. Each measurement works on the capsule's inner segment and subtracts the radius at the end,
 * so a negative distance tells how deep the overlap is. Sweep repeats the measurement while it
 * moves the capsule forward. The normals point from the obstacle to the capsule throughout, and
 * Sweep relies on that to tell approach from retreat.
 */
#include "engine/physics/collision/Geometry.h"

#include "engine/core/math/Quaternion.h"

namespace Collision
{
namespace
{
// Sweep accepts a gap this small as contact, since its steps may approach zero without reaching
// it.
constexpr float Touching = 2e-5f;
/// A motion that closes in on an obstacle by less than this for each metre glides along it.
constexpr float Gliding = 1e-4f;
// When the steps run out, Sweep reports an impact at the distance reached, so a slow approach ends
// as a hit and not as a miss.
constexpr int MaxSweepSteps = 24;

struct NearestPoints
{
    Vector3 OnAxis;
    Vector3 OnObstacle;

    float SqrGap() const { return SqrDistance(OnAxis, OnObstacle); }
};

NearestPoints BetweenSegments(const Capsule& i_Capsule, const Vector3& i_From, const Vector3& i_To)
{
    const Vector3 axis = i_Capsule.B - i_Capsule.A;
    const Vector3 edge = i_To - i_From;
    const Vector3 offset = i_Capsule.A - i_From;
    const float aa = Dot(axis, axis), ee = Dot(edge, edge), ae = Dot(axis, edge);
    const float ao = Dot(axis, offset), eo = Dot(edge, offset);

    const float onLines = Math::Clamp01(Math::SafeDivide(ae * eo - ao * ee, aa * ee - ae * ae));
    const float alongEdge = Math::Clamp01(Math::SafeDivide(ae * onLines + eo, ee));
    const float alongAxis = Math::Clamp01(Math::SafeDivide(ae * alongEdge - ao, aa));
    return {i_Capsule.A + axis * alongAxis, i_From + edge * alongEdge};
}

Gap ToGap(const NearestPoints& i_Points, float i_Radius, const Vector3& i_NormalWhenCrossing)
{
    const float distance = std::sqrt(i_Points.SqrGap());
    // When the two points coincide, their difference has no direction, so the caller supplies a
    // normal.
    const Vector3 normal =
        distance > Math::Epsilon ? (i_Points.OnAxis - i_Points.OnObstacle) / distance : i_NormalWhenCrossing;
    return {distance - i_Radius, i_Points.OnObstacle, normal};
}

Gap MeasureTo(const Capsule& i_Capsule, const Capsule& i_Other)
{
    Gap gap = ToGap(BetweenSegments(i_Capsule, i_Other.A, i_Other.B), i_Capsule.Radius + i_Other.Radius, Right);
    // Moves the point from the other capsule's axis out to its surface. With radii 0.5 and 1 and
    // axes 2 apart, the gap is 0.5 and the point lies 1 from the other axis.
    gap.Point += gap.Normal * i_Other.Radius;
    return gap;
}

/// The shortest way out, through a face, for a segment that enters a box. All in the box's space.
Gap LeaveBox(const Vector3& i_A, const Vector3& i_B, const Vector3& i_Inside, const Vector3& i_HalfSize)
{
    Gap best{-Math::Infinity, i_Inside};
    for (const Vector3& face : {Up, Right, Left, Forward, Back, Down})
    {
        // How far the segment's deepest end lies behind this face, as a negative number; the
        // largest is the shortest way out. With half sizes of 1 and a segment from (0.7,0,0) to
        // (0.9,0.2,0), Right gives -0.3 and Up gives -1, so Right wins. Only a larger value
        // replaces the best, so Up, being first, wins ties.
        const float distance = std::min(Dot(i_A, face), Dot(i_B, face)) - std::abs(Dot(i_HalfSize, face));
        if (distance > best.Distance)
            best = {distance, i_Inside, face};
    }
    return best;
}

Gap MeasureTo(const Capsule& i_Capsule, const Box& i_Box)
{
    // A vector times a matrix multiplies by the transpose, which for perpendicular unit axes is
    // the inverse. This leads into the box's space, and the products in the return statement lead
    // back out.
    const Vector3 start = (i_Capsule.A - i_Box.Center) * i_Box.Axes;
    const Vector3 axis = (i_Capsule.B - i_Capsule.A) * i_Box.Axes;
    const auto nearestAt = [&](float i_T) {
        const Vector3 point = start + axis * i_T;
        return NearestPoints{point, glm::clamp(point, -i_Box.HalfSize, i_Box.HalfSize)};
    };
    const auto slopeAt = [&](float i_T) {
        const NearestPoints points = nearestAt(i_T);
        return Dot(points.OnAxis - points.OnObstacle, axis);
    };

    // The squared distance along the segment has a rising slope that bends only at the planes of the faces, so its
    // zero is found exactly between two neighbouring bends.
    float low = 0.0f, high = 1.0f;
    for (int i = 0; i < 3; ++i)
    {
        for (const float plane : {-i_Box.HalfSize[i], i_Box.HalfSize[i]})
        {
            const float bend = Math::SafeDivide(plane - start[i], axis[i]);
            // A falling slope means that the minimum lies further on, so the bend becomes the new
            // low; otherwise it becomes the high.
            if (bend > low && bend < high)
                (slopeAt(bend) < 0.0f ? low : high) = bend;
        }
    }
    // For half sizes of 1 and a segment from (0,3,0) to (3,0,0), the bends leave low at 1/3 with
    // slope -3 and high at 2/3 with slope 3. The zero is at 1/2, which is the point (1.5,1.5,0),
    // nearest to the edge at (1,1,0).
    const NearestPoints points = nearestAt(Math::Lerp(low, high, Math::InverseLerp(slopeAt(low), slopeAt(high), 0.0f)));

    // Equal points mean that the segment enters the box, where only the faces can tell the way
    // out.
    const Gap local = Approximately(points.OnAxis, points.OnObstacle)
                          ? LeaveBox(start, start + axis, points.OnObstacle, i_Box.HalfSize)
                          : ToGap(points, 0.0f, Up);
    return {local.Distance - i_Capsule.Radius, i_Box.Center + i_Box.Axes * local.Point, i_Box.Axes * local.Normal};
}

// The point need not lie in the plane, because its height along the normal adds nothing to these
// products. The normal must come from the same corner order, and a point exactly on an edge counts
// as inside.
bool IsOver(const Vector3& i_Point, const Triangle& i_Triangle, const Vector3& i_Normal)
{
    const auto isInside = [&](const Vector3& i_From, const Vector3& i_To) {
        return Dot(Cross(i_To - i_From, i_Point - i_From), i_Normal) >= 0.0f;
    };
    return isInside(i_Triangle.A, i_Triangle.B) && isInside(i_Triangle.B, i_Triangle.C) &&
           isInside(i_Triangle.C, i_Triangle.A);
}

// Needs a triangle with some area, or the normal is undefined.
Gap MeasureTo(const Capsule& i_Capsule, const Triangle& i_Triangle)
{
    const Vector3 normal = glm::normalize(i_Triangle.AreaNormal());
    const float heightA = Dot(i_Capsule.A - i_Triangle.A, normal);
    const float heightB = Dot(i_Capsule.B - i_Triangle.A, normal);
    // The side where the segment's middle lies counts as outside. Heights 3 and -1 give side 1 and
    // lowest -1, so a radius of 0.5 makes the distance -1.5.
    const float side = Math::Sign(heightA + heightB);
    const float lowest = std::min(heightA * side, heightB * side);

    // Where the segment crosses the plane, or else its nearer end. Heights 3 and 1 must give the
    // end at 1, so this relies on InverseLerp staying within 0 to 1.
    const Vector3 nearPlane = Lerp(i_Capsule.A, i_Capsule.B, Math::InverseLerp(heightA, heightB, 0.0f));
    if (IsOver(nearPlane, i_Triangle, normal))
        return {lowest - i_Capsule.Radius, nearPlane - normal * side * std::max(lowest, 0.0f), normal * side};

    NearestPoints best = BetweenSegments(i_Capsule, i_Triangle.A, i_Triangle.B);
    const auto consider = [&](const NearestPoints& i_Points) {
        if (i_Points.SqrGap() < best.SqrGap())
            best = i_Points;
    };
    consider(BetweenSegments(i_Capsule, i_Triangle.B, i_Triangle.C));
    consider(BetweenSegments(i_Capsule, i_Triangle.C, i_Triangle.A));
    // An end can be over the face even when nearPlane is not, as when the lower end of a sloping
    // capsule sticks out past the rim.
    if (IsOver(i_Capsule.A, i_Triangle, normal))
        consider({i_Capsule.A, i_Capsule.A - normal * heightA});
    if (IsOver(i_Capsule.B, i_Triangle, normal))
        consider({i_Capsule.B, i_Capsule.B - normal * heightB});
    return ToGap(best, i_Capsule.Radius, normal * side);
}

void AppendBox(const Box& i_Box, std::vector<Triangle>& o_Triangles)
{
    const auto halfAxis = [&](int i_Axis) { return i_Box.Axes[i_Axis % 3] * i_Box.HalfSize[i_Axis % 3]; };
    for (int face = 0; face < 6; ++face)
    {
        // Faces 3 to 5 are the opposites of 0 to 2, and the remainder in halfAxis lets the three
        // axes take turns as u and v.
        const Vector3 middle = i_Box.Center + halfAxis(face) * (face < 3 ? 1.0f : -1.0f);
        const Vector3 u = halfAxis(face + 1), v = halfAxis(face + 2);
        o_Triangles.push_back({middle - u - v, middle + u - v, middle + u + v});
        o_Triangles.push_back({middle - u - v, middle + u + v, middle - u + v});
    }
}
}

Extent ExtentOf(const Capsule& i_Capsule)
{
    return {glm::min(i_Capsule.A, i_Capsule.B) - i_Capsule.Radius,
            glm::max(i_Capsule.A, i_Capsule.B) + i_Capsule.Radius};
}

Gap Measure(const Capsule& i_Capsule, const Convex& i_Obstacle)
{
    return std::visit([&](const auto& i_Shape) { return MeasureTo(i_Capsule, i_Shape); }, i_Obstacle);
}

std::optional<Impact> Sweep(const Capsule& i_Capsule, const Vector3& i_Direction, float i_Length,
                            const Convex& i_Obstacle)
{
    // Both shapes are convex, so advancing to the plane that parts them can never skip a touch.
    float travel = 0.0f;
    for (int step = 1;; ++step)
    {
        const Gap gap = Measure(i_Capsule.Moved(i_Direction * travel), i_Obstacle);
        const float closing = -Dot(gap.Normal, i_Direction);
        // A capsule that moves away or along the surface is let go even if it overlaps, so a
        // touching one is not stuck.
        if (closing < Gliding)
            return std::nullopt;
        // An overlap that is still closing in ends here on the first step with a travel of 0, so
        // the division below only sees positive gaps.
        if (gap.Distance < Touching || step == MaxSweepSteps)
            return Impact{travel, gap.Point, gap.Normal};
        // The direction must be a unit vector for this to be in metres. A sphere of radius 0.5
        // whose centre is 2 above a floor has a gap of 1.5: straight down it travels 1.5, at 45
        // degrees about 2.12.
        travel += gap.Distance / closing;
        if (travel > i_Length)
            return std::nullopt;
    }
}

Vector3 SurfaceNormal(const Convex& i_Obstacle, const Vector3& i_ContactNormal)
{
    if (const auto* triangle = std::get_if<Triangle>(&i_Obstacle))
    {
        const Vector3 normal = glm::normalize(triangle->AreaNormal());
        // Turned to the side of the contact, since either side of a triangle can be hit.
        return normal * Math::Sign(Dot(normal, i_ContactNormal));
    }
    const auto* box = std::get_if<Box>(&i_Obstacle);
    if (!box)
        return i_ContactNormal;

    Vector3 highest = Down;
    for (int i = 0; i < 3; ++i)
    {
        const float facing = Dot(box->Axes[i], i_ContactNormal);
        const Vector3 face = box->Axes[i] * Math::Sign(facing);
        // Faces square to the contact normal are not part of the contact. On an upright box, the
        // normal (0.7,0.7,0) touches Right and Up and gives Up, while (1,0,0) gives Right.
        if (std::abs(facing) > Gliding && face.y > highest.y)
            highest = face;
    }
    return highest;
}

void AppendTriangles(const Shape& i_Shape, std::vector<Triangle>& o_Triangles)
{
    if (const auto* box = std::get_if<Box>(&i_Shape))
    {
        AppendBox(*box, o_Triangles);
    }
    else if (const auto* capsule = std::get_if<Capsule>(&i_Shape))
    {
        const Vector3 halfAxis = (capsule->B - capsule->A) * 0.5f;
        const Matrix3 axes = glm::mat3_cast(FromToRotation(Up, halfAxis));
        // The radius is added to all three parts: ends 1 apart with radius 0.5 give half sizes of
        // (0.5, 1, 0.5), which takes in the round caps.
        AppendBox({capsule->A + halfAxis, Up * Length(halfAxis) + capsule->Radius, axes}, o_Triangles);
    }
    else
    {
        const auto& triangles = std::get<std::vector<Triangle>>(i_Shape);
        o_Triangles.insert(o_Triangles.end(), triangles.begin(), triangles.end());
    }
}
}
