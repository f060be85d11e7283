#pragma once

#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"

class Mesh;

/// Drawing aids for `OnDrawDebug`. Each call shows its shape in this frame only, in the colour set last.
namespace DebugDraw
{
void SetColor(const Color& i_Color);

void Line(const Vector3& i_From, const Vector3& i_To);
void SolidMesh(Handle<Mesh> i_Mesh, const Vector3& i_Position, const Quaternion& i_Rotation = Identity,
               const Vector3& i_Scale = One);
void WireMesh(Handle<Mesh> i_Mesh, const Vector3& i_Position, const Quaternion& i_Rotation = Identity,
              const Vector3& i_Scale = One);
}
