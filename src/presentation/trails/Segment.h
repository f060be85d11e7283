#pragma once

#include "engine/core/math/Vector.h"

class Transform;

namespace Ravix::Game::Helpers
{
/// A pair of points: a cut across a trail.
class Segment
{
public:
    static const Segment NONE;

    constexpr Segment(const Vector3& i_A, const Vector3& i_B) : m_PointA(i_A), m_PointB(i_B) {}

    const Vector3& PointA() const { return m_PointA; }
    const Vector3& PointB() const { return m_PointB; }

    static Vector3 Get(const Vector3& i_A, const Vector3& i_B, float i_T) { return ::Lerp(i_A, i_B, i_T); }
    Vector3 Get(float i_T) const { return Get(m_PointA, m_PointB, i_T); }
    Segment Lerp(const Segment& i_Other, float i_T) const;

    /// The larger and the smaller of the distances between the two A points and the two B points.
    float LargeDistance(const Segment& i_Other) const;
    float SmallDistance(const Segment& i_Other) const;

    void DrawGizmos(const Transform& i_Space) const;

private:
    Vector3 m_PointA;
    Vector3 m_PointB;
};

inline constexpr Segment Segment::NONE{Zero, Zero};
}
