#pragma once

#include "devtools/measuring/PosedBody.h"

namespace Ravix::Game::Characters
{
class TCharacter;
}

/// How far two fighters' posed bodies pass into each other: the volume that lies inside both. It casts vertical rays
/// through a grid of columns where both bodies stand, and pairs each body's crossings into spans, so the meshes must
/// be closed, as single-skin figures are.
class BodyOverlap
{
public:
    /// Cubic metres.
    float Volume(const Ravix::Game::Characters::TCharacter& i_A, const Ravix::Game::Characters::TCharacter& i_B);

private:
    static constexpr float Cell = 0.02f; ///< Metres between two columns.

    /// Appends the heights at which the body crosses each column.
    void cross(const PosedBody& i_Body, std::vector<std::vector<float>>& o_Columns) const;

    PosedBody m_A;
    PosedBody m_B;
    Vector2 m_Low{0.0f}; ///< The grid's corner, in x and z.
    int m_Across = 0;
    int m_Deep = 0;
    std::vector<std::vector<float>> m_CrossingsA;
    std::vector<std::vector<float>> m_CrossingsB;
};
