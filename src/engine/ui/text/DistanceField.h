#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Turns anti-aliased coverage into a signed distance field of half its (even) width and height. A result of 128 lies
/// on the shape's edge, 255 is i_Spread result pixels inside it and 0 as far outside.
std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> i_Coverage, int i_Width, int i_Height, float i_Spread);
