#pragma once

namespace Noise
{
/// Smooth gradient noise from 0 to 1, which is 0.5 at whole coordinates and has features about one unit wide.
float Perlin(float i_X, float i_Y);
}
