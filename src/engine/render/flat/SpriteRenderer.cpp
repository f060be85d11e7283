/*
 * Draws a sprite as one picture in the object's plane, or in the view's when m_FacesCamera is set;
 * both keep the object's position and scale.
 */
#include "engine/render/flat/SpriteRenderer.h"

#include "engine/core/data/Fields.h"
#include "engine/render/View.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& i_Fields)
{
    i_Fields.Base<FlatRenderer>()
        .Add("m_Size", &SpriteRenderer::m_Size)
        .Add("m_FacesCamera", &SpriteRenderer::m_FacesCamera);
}

void SpriteRenderer::Build(FlatMesh& o_Mesh, const View& i_View, Handle<Texture> i_Picture, const Color& i_Tint)
{
    const Sprite* sprite = GetSprite();
    if (!sprite)
        return;
    const Transform& transform = *GetTransform();
    const Matrix4 matrix = m_FacesCamera ? ComposeMatrix(transform.Position(), i_View.Rotation, transform.WorldScale())
                                         : transform.LocalToWorld();
    const Vector2 size = IsNearZero(m_Size) ? sprite->Size() / sprite->PixelsPerUnit() : m_Size;
    // The pivot sits at the object's origin, so the middle is offset from it: pivot (0.5, 0) and
    // size (2, 4) give a middle at (0, 2). The axes are halved because AddPicture measures from
    // the middle.
    o_Mesh.AddPicture(i_Picture, TransformPoint(matrix, Vector3((0.5f - sprite->Pivot()) * size, 0.0f)),
                      Vector3(matrix[0]) * (size.x * 0.5f), Vector3(matrix[1]) * (size.y * 0.5f), i_Tint);
}
