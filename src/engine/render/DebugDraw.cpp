/*
 * Draws debug lines and meshes with one shared glowing material, tinted by the property block that
 * SetColor writes. Lines are wire meshes too, so every shape ends in Draw, which queues each
 * submesh with Graphics. The material and the line mesh are created on first use and kept in
 * s_Debug.
 */
#include "engine/render/DebugDraw.h"

#include "engine/core/WorldLocal.h"
#include "engine/render/Graphics.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"

namespace
{
struct DebugState
{
    PropertyBlock Properties;
    Handle<Material> Surface;
    Handle<Mesh> UnitLine;
};

WorldLocal<DebugState> s_Debug;

void Draw(Handle<Mesh> i_Mesh, const Matrix4& i_Matrix, bool i_IsWire)
{
    if (!s_Debug->Surface)
        s_Debug->Surface = Material::Create(eShading::Glow, eBlend::Alpha);
    const RenderParameters parameters{
        .Surface = s_Debug->Surface, .Overrides = &s_Debug->Properties, .IsWire = i_IsWire};
    // The handle is tested before Data() is read, so an empty one draws nothing.
    for (int i = 0; i_Mesh && i < std::ssize(i_Mesh->Data().Submeshes); ++i)
        Graphics::DrawMesh(parameters, i_Mesh, i, i_Matrix);
}
}

void DebugDraw::SetColor(const Color& i_Color)
{
    s_Debug->Properties.SetColor(ShaderProperty::Tint, i_Color);
}

void DebugDraw::Line(const Vector3& i_From, const Vector3& i_To)
{
    // The line is a triangle with its last corner repeated, which has no area and shows only as
    // wire. It runs from Zero to One, so the difference of the ends serves as the scale: from (1,
    // 0, 0) to (3, 2, 0) the scale is (2, 2, 0), and One lands on (3, 2, 0).
    if (!s_Debug->UnitLine)
        s_Debug->UnitLine =
            Mesh::Create("Line", {.Positions = {Zero, One}, .Indices = {0, 1, 1}, .Submeshes = {{0, 3}}});
    WireMesh(s_Debug->UnitLine, i_From, Identity, i_To - i_From);
}

void DebugDraw::SolidMesh(Handle<Mesh> i_Mesh, const Vector3& i_Position, const Quaternion& i_Rotation,
                          const Vector3& i_Scale)
{
    Draw(i_Mesh, ComposeMatrix(i_Position, i_Rotation, i_Scale), false);
}

void DebugDraw::WireMesh(Handle<Mesh> i_Mesh, const Vector3& i_Position, const Quaternion& i_Rotation,
                         const Vector3& i_Scale)
{
    Draw(i_Mesh, ComposeMatrix(i_Position, i_Rotation, i_Scale), true);
}
