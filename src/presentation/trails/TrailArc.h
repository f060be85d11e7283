#pragma once

#include "presentation/trails/Segment.h"

#include <span>
#include <vector>

namespace Ravix::Game::Helpers
{
/// The path of a trail: one knot a frame, resampled along a spline into an even strip. All is in world space.
class TrailArc
{
public:
    /// Forgets the path, and keeps its storage.
    void Start(int i_Quads);
    /// Adds a knot. The strip then covers the share `i_Visibility` of at most `i_Length` metres behind it.
    void Update(const Segment& i_Knot, int i_Quads, float i_Length, float i_Visibility);

    /// The strip, oldest first.
    std::span<const Segment> Output() const { return m_Output; }

    /// The uniform Catmull-Rom spline, from `i_P1` at 0 to `i_P2` at 1.
    static Segment Get(float i_T, const Segment& i_P0, const Segment& i_P1, const Segment& i_P2, const Segment& i_P3);

private:
    /// A place on the path: a fraction of the step that ends at a knot.
    struct Data
    {
        size_t Index = 0;
        float Ratio = 0.0f;
    };

    void UpdateKnots(const Segment& i_Knot);
    void UpdateIndexes(int i_Quads, float i_Length, float i_Visibility);
    void UpdateOutput();
    /// Searches on from a knot that lies `i_KnotPosition` metres along the path.
    Data GetData(size_t i_Knot, float i_KnotPosition, float i_Position) const;
    /// One step past a knot, turning as much as the path did in its last.
    Segment ExtrapolateNextKnot(size_t i_Knot) const;

    std::vector<Segment> m_Knots;
    std::vector<float> m_Lengths; ///< From each knot to the next.
    std::vector<Data> m_Data;
    std::vector<Segment> m_Output;
};
}
