#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"

/// Sunlight along its object's forward axis. The one enabled last is the main light, and the only one that shines.
class Light : public Component
{
public:
    static void Describe(Fields<Light>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& i_Color) { m_Color = i_Color; }

    /// White light of 0.65 shows a lit surface in about its own colour.
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float i_Intensity) { m_Intensity = i_Intensity; }

private:
    Color m_Color = Color::White;
    float m_Intensity = 0.65f;
};
