#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/Graphic.h"

class Sprite;

/// How an image grows with its fill amount. The round ones start at the top.
enum class eFill
{
    LeftToRight,
    RightToLeft,
    BottomToTop,
    TopToBottom,
    Clockwise,
    Anticlockwise
};
BOOST_DESCRIBE_ENUM(eFill, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise)

/// A tinted sprite, nine-sliced when the sprite has a border; a plain rectangle without one.
class Image : public Graphic
{
public:
    static void Describe(Fields<Image>& i_Fields);
    /// The sprite alone.
    void FromShorthand(const DataReader& i_Data);

    Handle<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Handle<Sprite> i_Sprite) { m_Sprite = i_Sprite; }
    /// Shown in place of the sprite while it is set.
    void SetOverrideSprite(Handle<Sprite> i_Sprite) { m_OverrideSprite = i_Sprite; }

    /// A straight fill cuts a simple sprite off, and shortens a nine-sliced one so that it keeps its end.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float i_Amount) { m_FillAmount = Math::Clamp01(i_Amount); }
    void SetFill(eFill i_Fill) { m_Fill = i_Fill; }

    void SetPreserveAspect(bool i_Preserve) { m_PreserveAspect = i_Preserve; }

    void Draw(const RectTransform& i_Rect, UiPainter& o_Painter) override;

private:
    Handle<Sprite> m_Sprite;
    Handle<Sprite> m_OverrideSprite;
    eFill m_Fill = eFill::LeftToRight;
    float m_FillAmount = 1.0f;
    bool m_PreserveAspect = false;
    float m_BorderScale = 1.0f; ///< Canvas units to a pixel of a nine-slice's border.
};
