#pragma once

#include "engine/render/flat/FlatRenderer.h"

/// Shows a sprite in its object's xy plane.
class SpriteRenderer : public FlatRenderer
{
public:
    static void Describe(Fields<SpriteRenderer>& i_Fields);

protected:
    void Build(FlatMesh& o_Mesh, const View& i_View, Handle<Texture> i_Picture, const Color& i_Tint) override;

private:
    Vector2 m_Size{0.0f}; ///< In the object's units; 0 takes it from the sprite's pixels.
    bool m_FacesCamera = false;
};
