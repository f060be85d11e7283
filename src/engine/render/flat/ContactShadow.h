#pragma once

#include "engine/render/flat/FlatRenderer.h"

/// A soft round shadow on the floor straight below its object, such as a fighter's hips. It fades as the object rises.
class ContactShadow : public FlatRenderer
{
public:
    static void Describe(Fields<ContactShadow>& i_Fields);

    ContactShadow();

protected:
    void Build(FlatMesh& o_Mesh, const View& i_View, Handle<Texture> i_Picture, const Color& i_Tint) override;

private:
    float m_Radius = 0.62f;    ///< Scaled with the object.
    float m_FadeHeight = 6.0f; ///< Metres above the floor at which it is gone.
    Handle<Transform> m_Floor; ///< Gives the floor's height; without it that is 0.
};
