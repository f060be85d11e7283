#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

#include <optional>

/// Scales the canvas on its object so that a layout made for one resolution suits any screen.
class CanvasScaler : public Component
{
public:
    static void Describe(Fields<CanvasScaler>& i_Fields);

    const Vector2& ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(const Vector2& i_Size) { m_ReferenceResolution = i_Size; }

    /// 0 keeps the reference's width, 1 its height. Until one is set, it is whichever shows all of the reference.
    float MatchWidthOrHeight() const;
    void SetMatchWidthOrHeight(float i_Match) { m_Match = i_Match; }

    float ScaleFor(const Vector2& i_PixelSize) const;

private:
    float matchFor(const Vector2& i_PixelSize) const;

    Vector2 m_ReferenceResolution{1080.0f, 1920.0f};
    std::optional<float> m_Match;
};
