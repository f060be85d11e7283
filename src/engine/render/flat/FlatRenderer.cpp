/*
 * Turns a flat renderer's settings into a batch for the draw queue. SubmitOverlay and AddTo test
 * m_IsOverlay in opposite ways, so a renderer reaches addTriangles through just one of them; that
 * picks picture, tint and blending, has the derived class Build the triangles, and hands them on.
 */
#include "engine/render/flat/FlatRenderer.h"

#include "engine/core/data/Fields.h"
#include "engine/render/DrawQueue.h"

void FlatRenderer::Describe(Fields<FlatRenderer>& i_Fields)
{
    i_Fields.Base<Renderer>()
        .Add("m_Sprite", &FlatRenderer::m_Sprite)
        .Add("m_Color", &FlatRenderer::m_Color)
        .Add("m_Blend", &FlatRenderer::m_Blend)
        .Add("m_IsDepthTested", &FlatRenderer::m_IsDepthTested)
        .Add("m_IsOverlay", &FlatRenderer::m_IsOverlay);
}

void FlatRenderer::SubmitOverlay(DrawQueue& o_Queue)
{
    if (m_IsOverlay)
        addTriangles(o_Queue);
}

void FlatRenderer::AddTo(DrawQueue& o_Queue)
{
    if (!m_IsOverlay)
        addTriangles(o_Queue);
}

void FlatRenderer::addTriangles(DrawQueue& o_Queue)
{
    const Material* material = SharedMaterial();
    const Color tint = Properties().GetColor(ShaderProperty::Tint, material ? material->Tint() : Color::White);
    const Handle<Texture> picture =
        material ? material->GetTexture(ShaderProperty::MainTexture, m_Sprite) : Handle<Texture>(m_Sprite);
    // A material's blending wins over m_Blend. Whatever isn't Additive, Opaque included, is drawn
    // as Alpha.
    const bool isAdditive = (material ? material->Blend() : m_Blend) == eBlend::Additive;

    FlatMesh& mesh = o_Queue.Scratch();
    Build(mesh, o_Queue.GetView(), picture, m_Color * tint);
    o_Queue.AddFlat(mesh, {.Order = SortingOrder(),
                           .IsDepthTested = m_IsDepthTested,
                           .Blend = isAdditive ? eBlend::Additive : eBlend::Alpha});
}
