#pragma once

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
