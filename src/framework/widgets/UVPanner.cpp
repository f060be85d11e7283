/*
 * Scrolls textures in two ways: UVPanner rewrites every texture coordinate of a mesh each frame,
 * while UVPannerPerformance moves a single offset on a material. The first costs more as vertices
 * increase; the second does not.
 */
#include "framework/widgets/UVPanner.h"

#include "engine/core/data/Fields.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace SelvorSDKSlim
{
REGISTER_TYPE(UVPanner);
REGISTER_TYPE(UVPannerPerformance);

void UVPanner::Describe(Fields<UVPanner>& i_Fields)
{
    i_Fields.Add("AnimationSpeed", &UVPanner::AnimationSpeed)
        .Add("UVPanDirection", &UVPanner::UVPanDirection)
        .Add("UVScale", &UVPanner::UVScale)
        .Add("MeshFilter", &UVPanner::MeshFilter);
}

void UVPanner::OnFirstFrame()
{
    if (!MeshFilter || !MeshFilter->SharedMesh())
        return;
    // Works on a copy, so other users of the shared mesh keep their coordinates.
    m_Mesh = MeshFilter->SharedMesh()->Copy();
    MeshFilter->SetSharedMesh(m_Mesh);
    m_UVs = m_Mesh->UVs();
    // The scale is applied once, here; later frames only add to these stored coordinates.
    for (Vector2& uv : m_UVs)
        uv *= UVScale;
    m_Mesh->SetUVs(m_UVs);
}

void UVPanner::OnFrame()
{
    if (!m_Mesh)
        return;
    for (Vector2& uv : m_UVs)
        uv += UVPanDirection * AnimationSpeed * Time::Delta();
    m_Mesh->SetUVs(m_UVs);
}

void UVPanner::OnDestroying()
{
    // The copy was made by this component, so it is destroyed along with it.
    Destroy(m_Mesh);
}

void UVPannerPerformance::Describe(Fields<UVPannerPerformance>& i_Fields)
{
    i_Fields.Add("Material", &UVPannerPerformance::Material)
        .Add("TextureName", &UVPannerPerformance::TextureName)
        .Add("AnimationSpeed", &UVPannerPerformance::AnimationSpeed)
        .Add("AnimationDir", &UVPannerPerformance::AnimationDir);
}

void UVPannerPerformance::OnFrame()
{
    if (Material)
        Material->SetTextureOffset(TextureName, m_TextureOffset);
    // Advanced after use, so the first frame shows offset 0.
    m_TextureOffset += AnimationDir * AnimationSpeed * Time::Delta();
}
}
