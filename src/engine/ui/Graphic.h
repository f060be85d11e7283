#pragma once

#include "engine/core/math/Color.h"
#include "engine/ui/UiElement.h"

class Material;

/// Something seen on a canvas. An object may carry several; they are drawn in the order they were added.
class Graphic : public UiElement
{
public:
    static void Describe(Fields<Graphic>& i_Fields);

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& i_Color) { m_Color = i_Color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float i_Alpha) { m_Color.a = i_Alpha; }

    /// From 0 to 1, which is grey.
    float Desaturation() const;
    void SetDesaturation(float i_Amount) { m_Desaturation = i_Amount; }

    /// Of a material only its "_Desaturate" counts, so that one value can grey several graphics.
    Handle<Material> GetMaterial() const { return m_Material; }
    void SetMaterial(Handle<Material> i_Material) { m_Material = i_Material; }

    /// A touch that it stops goes to the nearest handler on its object or above.
    bool BlocksTouches() const { return m_BlocksTouches; }
    void SetBlocksTouches(bool i_Blocks) { m_BlocksTouches = i_Blocks; }

    bool Blocks(const Vector2&) const override { return m_BlocksTouches; }

private:
    Color m_Color;
    float m_Desaturation = 0.0f;
    Handle<Material> m_Material;
    bool m_BlocksTouches = true;
};
