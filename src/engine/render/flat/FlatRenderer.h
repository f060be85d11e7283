#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/flat/FlatMesh.h"
#include "engine/render/texture/Sprite.h"

struct View;

/// Base of the renderers that make a few unlit, blended triangles for each view, which are batched with others like
/// them. A material isn't needed; when there is one, it gives the picture and the blending, and its colour tints.
class FlatRenderer : public Renderer
{
public:
    static void Describe(Fields<FlatRenderer>& i_Fields);

    void SubmitOverlay(DrawQueue& o_Queue) final;

    Handle<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Handle<Sprite> i_Sprite) { m_Sprite = i_Sprite; }

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& i_Color) { m_Color = i_Color; }

protected:
    /// Adds triangles in world space.
    virtual void Build(FlatMesh& o_Mesh, const View& i_View, Handle<Texture> i_Picture, const Color& i_Tint) = 0;

private:
    void AddTo(DrawQueue& o_Queue) final;
    void addTriangles(DrawQueue& o_Queue);

    Handle<Sprite> m_Sprite;
    Color m_Color = Color::White;
    eBlend m_Blend = eBlend::Alpha;
    bool m_IsDepthTested = true;
    bool m_IsOverlay = false; ///< For an object on an overlay canvas: drawn among the canvases, by sorting order.
};
