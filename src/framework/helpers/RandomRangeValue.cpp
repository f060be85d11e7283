/*
 * Draws random floats from authored ranges, and vectors from one such range per axis.
 */
#include "framework/helpers/RandomRangeValue.h"

#include "engine/core/data/Fields.h"
#include "engine/core/math/Random.h"

namespace Ravix::Game::Helpers
{
void RandomRangeValue::Describe(Fields<RandomRangeValue>& i_Fields)
{
    i_Fields.Add("Min", &RandomRangeValue::Min).Add("Max", &RandomRangeValue::Max);
}

void MinMaxVector3::Describe(Fields<MinMaxVector3>& i_Fields)
{
    i_Fields.Add("m_X", &MinMaxVector3::m_X).Add("m_Y", &MinMaxVector3::m_Y).Add("m_Z", &MinMaxVector3::m_Z);
}

float RandomRangeValue::RandomValue() const
{
    return Random::Range(Min, Max);
}

Vector3 MinMaxVector3::GetValue() const
{
    // A braced list is evaluated left to right, which fixes the order of the draws.
    return {m_X.RandomValue(), m_Y.RandomValue(), m_Z.RandomValue()};
}
}
