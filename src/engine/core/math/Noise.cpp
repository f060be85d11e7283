/*
 * Shifts and scales glm's Perlin noise, which is centred on zero, into 0 to 1.
 */
#include "engine/core/math/Noise.h"

#include "engine/core/math/Vector.h"

#include <glm/gtc/noise.hpp>

float Noise::Perlin(float i_X, float i_Y)
{
    return Math::Clamp01(0.5f + 0.5f * glm::perlin(Vector2(i_X, i_Y)));
}
