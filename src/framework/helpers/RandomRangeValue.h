#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace Ravix::Game::Helpers
{
/// A range to draw numbers from, both ends included.
struct RandomRangeValue
{
    static void Describe(Fields<RandomRangeValue>& i_Fields);

    float RandomValue() const;

    float Min = 0.0f;
    float Max = 0.0f;
};

/// A range for each axis.
struct MinMaxVector3
{
    static void Describe(Fields<MinMaxVector3>& i_Fields);

    /// Drawn in the order x, y, z.
    Vector3 GetValue() const;

    RandomRangeValue m_X;
    RandomRangeValue m_Y;
    RandomRangeValue m_Z;
};
}
