#pragma once

#include "engine/render/gl/ShaderProgram.h"

/// The renderer's shaders. They do what they can for each vertex, because a software rasteriser pays dearly for every
/// instruction that runs for each pixel.
namespace Shaders
{
/// Meshes. Varied by the definitions TOON, SKINNED (the number of bone rows) and TEXTURED.
extern const ShaderSource Surface;
/// A FlatVertex's triangles. Varied by the definition TEXTURED.
extern const ShaderSource Flat;
/// A grid over the screen, at the far plane.
extern const ShaderSource Sky;
}
