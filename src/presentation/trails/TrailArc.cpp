/*
 * Records where a trail's segment has been and turns that path into a strip of segments to draw.
 * Each Update runs three stages in a fixed order: the new knot and its step length are stored,
 * sample places are chosen by distance along the path, and those places are turned into segments.
 * The stages share the member lists, so each relies on the one before it having run. Start must
 * come before a new path, or its first knot is joined to the last one of the old path.
 */
#include "presentation/trails/TrailArc.h"

#include "engine/core/math/Quaternion.h"

#include <numeric>

namespace Ravix::Game::Helpers
{
namespace
{
/// Enough for a slow-motion swing, so that the lists don't grow in the middle of one.
constexpr size_t UsualKnots = 256;

// At 0 the terms reduce to P1 and at 1 to P2. The slope is (P2 - P0) / 2 at P1 and (P3 - P1) / 2
// at P2, so neighbouring pieces join without a kink.
Vector3 CatmullRom(float i_T, const Vector3& i_P0, const Vector3& i_P1, const Vector3& i_P2, const Vector3& i_P3)
{
    return 0.5f * (2.0f * i_P1 + (i_P2 - i_P0) * i_T + (2.0f * i_P0 - 5.0f * i_P1 + 4.0f * i_P2 - i_P3) * i_T * i_T +
                   (-i_P0 + 3.0f * i_P1 - 3.0f * i_P2 + i_P3) * i_T * i_T * i_T);
}

// Applies the turn between the two known steps once more to the later step. Steps of (1, 0, 0) and
// then (0, 1, 0) turn by 90 degrees, so the next step is (-1, 0, 0) from the third point.
Vector3 Extrapolate(const Vector3& i_First, const Vector3& i_Second, const Vector3& i_Third)
{
    const Vector3 earlier = i_Second - i_First;
    const Vector3 later = i_Third - i_Second;
    return i_Third + AngleAxis(Angle(earlier, later), Cross(earlier, later)) * later;
}
}

void TrailArc::Start(int i_Quads)
{
    const size_t samples = static_cast<size_t>(i_Quads) + 2;
    m_Knots.reserve(std::max(samples, UsualKnots));
    m_Lengths.reserve(m_Knots.capacity());
    m_Data.reserve(samples);
    m_Output.reserve(samples);
    m_Knots.clear();
    m_Lengths.clear();
    m_Data.clear();
}

void TrailArc::Update(const Segment& i_Knot, int i_Quads, float i_Length, float i_Visibility)
{
    UpdateKnots(i_Knot);
    UpdateIndexes(i_Quads, i_Length, i_Visibility);
    UpdateOutput();
}

Segment TrailArc::Get(float i_T, const Segment& i_P0, const Segment& i_P1, const Segment& i_P2, const Segment& i_P3)
{
    return {CatmullRom(i_T, i_P0.PointA(), i_P1.PointA(), i_P2.PointA(), i_P3.PointA()),
            CatmullRom(i_T, i_P0.PointB(), i_P1.PointB(), i_P2.PointB(), i_P3.PointB())};
}

void TrailArc::UpdateKnots(const Segment& i_Knot)
{
    // Measured before the push, while back() is still the previous knot. This keeps m_Lengths one
    // shorter than m_Knots, with entry i leading from knot i to knot i + 1.
    if (!m_Knots.empty())
        m_Lengths.push_back(i_Knot.LargeDistance(m_Knots.back()));
    m_Knots.push_back(i_Knot);
}

void TrailArc::UpdateIndexes(int i_Quads, float i_Length, float i_Visibility)
{
    m_Data.clear();
    const float total = std::accumulate(m_Lengths.begin(), m_Lengths.end(), 0.0f);
    const float spacing = Math::SafeDivide(total, static_cast<float>(i_Quads));
    const size_t most = static_cast<size_t>(std::max(i_Quads, 1));

    size_t knot = 0;
    float knotPosition = 0.0f;
    float position = total - std::min(i_Length, total) * i_Visibility;
    for (; position < total && m_Data.size() < most; position += spacing)
    {
        m_Data.push_back(GetData(knot, knotPosition, position));
        // Moves the cursor to the start of the step that held this sample, not to its end, because
        // the next sample may fall in the same step. Positions only grow, so the search never has
        // to go back.
        while (knot + 1 < m_Data.back().Index)
            knotPosition += m_Lengths[knot++];
    }
}

void TrailArc::UpdateOutput()
{
    m_Output.clear();
    if (m_Knots.size() < 2)
        return;

    for (const auto [index, ratio] : m_Data)
    {
        // The spline needs a knot two before the index, which the first step of the path lacks, so
        // that step is a straight line.
        if (index < 2)
            m_Output.push_back(m_Knots[0].Lerp(m_Knots[index], ratio));
        else
            m_Output.push_back(Get(ratio, m_Knots[index - 2], m_Knots[index - 1], m_Knots[index],
                                   index + 1 < m_Knots.size() ? m_Knots[index + 1] : ExtrapolateNextKnot(index)));
    }
    // Samples stay short of the path's end, so the newest knot is added to close the strip at its
    // tip.
    m_Output.push_back(m_Knots.back());
}

// Walks whole steps until the position is reached, then gives the fraction of the last step taken.
// With lengths 2, 3 and 4 and position 6, the ends passed are 2, 5 and 9, so the index is 3 and
// the ratio (6 - 5) / 4 = 0.25.
TrailArc::Data TrailArc::GetData(size_t i_Knot, float i_KnotPosition, float i_Position) const
{
    float step = 0.0f;
    while (i_KnotPosition < i_Position && i_Knot < m_Lengths.size())
    {
        step = m_Lengths[i_Knot++];
        i_KnotPosition += step;
    }
    return {i_Knot, Math::SafeDivide(i_Position - (i_KnotPosition - step), step)};
}

Segment TrailArc::ExtrapolateNextKnot(size_t i_Knot) const
{
    const Segment& first = m_Knots[i_Knot - 2];
    const Segment& second = m_Knots[i_Knot - 1];
    const Segment& third = m_Knots[i_Knot];
    return {Extrapolate(first.PointA(), second.PointA(), third.PointA()),
            Extrapolate(first.PointB(), second.PointB(), third.PointB())};
}
}
