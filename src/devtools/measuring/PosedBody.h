#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/core/math/Vector.h"

#include <vector>

namespace Ravix::Game::Characters
{
class TCharacter;
}

/// A fighter's skinned meshes as they are posed now, in world space: what a drawn frame would show of its body.
struct PosedBody
{
    /// Replaces what was gathered before; the buffers keep their room.
    void Gather(const Ravix::Game::Characters::TCharacter& i_Fighter);

    std::vector<Vector3> Points;
    std::vector<uint32_t> Triangles; ///< Three places in `Points` to a triangle.
};

/// Calls i_Visit with each cell of a grid of i_Cells whose centre a triangle covers, and the weights of its corners
/// there. The corners are given in cells, from the centre of the first; a triangle of no area covers none.
void ForEachCoveredCell(const Vector2& i_A, const Vector2& i_B, const Vector2& i_C, const Vector2Int& i_Cells,
                        FunctionRef<void(size_t i_X, size_t i_Y, const Vector3& i_Weights)> i_Visit);
