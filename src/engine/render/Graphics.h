#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Atmosphere.h"

#include <span>

class Camera;
class DrawSource;
class Light;
class Mesh;
class PropertyBlock;

/// How an immediate draw looks.
struct RenderParameters
{
    Handle<Material> Surface;
    const PropertyBlock* Overrides = nullptr; ///< Copied by the draw.
    int Layer = 0;
    bool IsWire = false;
};

/// What the world has to show. All of it works with no GL; a GraphicsDevice draws it.
namespace Graphics
{
/// A source must be removed before it is destroyed. Sources that tie in order and depth draw in the order of adding.
void AddSource(DrawSource& i_Source);
void RemoveSource(DrawSource& i_Source);
std::span<DrawSource* const> Sources();

void AddCamera(Camera& i_Camera);
void RemoveCamera(Camera& i_Camera);
/// The enabled cameras, in drawing order.
std::span<Camera* const> Cameras();

/// Shows a mesh in this frame only, without a scene object. With no mesh or no material it shows nothing.
void DrawMesh(const RenderParameters& i_Parameters, Handle<Mesh> i_Mesh, int i_Submesh = 0,
              const Matrix4& i_Matrix = Matrix4(1.0f));

FogSettings& Fog();

/// The material that holds the sky's properties. Without one, cameras show their background colour.
Handle<Material> Sky();
void SetSky(Handle<Material> i_Sky);

Handle<Light> MainLight();
void SetMainLight(Handle<Light> i_Light);

Atmosphere CurrentAtmosphere();
}
