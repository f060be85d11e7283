/*
 * Pairs two cuts end by end, A with A and B with B, to blend them or to measure the gap between
 * them. Swapping the ends of one cut therefore changes the results.
 */
#include "presentation/trails/Segment.h"

#include "engine/render/DebugDraw.h"
#include "engine/scene/Transform.h"

namespace Ravix::Game::Helpers
{
Segment Segment::Lerp(const Segment& i_Other, float i_T) const
{
    return {Get(m_PointA, i_Other.m_PointA, i_T), Get(m_PointB, i_Other.m_PointB, i_T)};
}

float Segment::LargeDistance(const Segment& i_Other) const
{
    return std::max(Distance(m_PointA, i_Other.m_PointA), Distance(m_PointB, i_Other.m_PointB));
}

float Segment::SmallDistance(const Segment& i_Other) const
{
    return std::min(Distance(m_PointA, i_Other.m_PointA), Distance(m_PointB, i_Other.m_PointB));
}

void Segment::DrawGizmos(const Transform& i_Space) const
{
    // The points are taken as local to the given transform.
    DebugDraw::Line(i_Space.TransformPoint(m_PointA), i_Space.TransformPoint(m_PointB));
}
}
