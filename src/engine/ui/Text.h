#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

#include <memory>

class Font;
class TextLayout;

/// Which lengths of its rectangle a text sets to its own.
enum class eTextFit
{
    None,
    Width,
    Height,
    Both
};
BOOST_DESCRIBE_ENUM(eTextFit, None, Width, Height, Both)

/// UTF-8 text with `<color>` and `<b>` tags. It wraps, and shrinks until it fits its rectangle. Unlike other graphics
/// it lets touches through unless told otherwise.
class Text : public Graphic
{
public:
    static void Describe(Fields<Text>& i_Fields);
    /// The text alone.
    void FromShorthand(const DataReader& i_Data);

    Text();
    ~Text() override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view i_Text);
    void SetRichText(bool i_ReadTags);

    /// The default font when none is set.
    Handle<Font> GetFont() const;
    void SetFont(Handle<Font> i_Font);

    /// The largest size, in canvas units to the em.
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float i_Size);
    /// What it has shrunk to.
    float FittedFontSize();

    /// Without wrapping, lines end only at line feeds.
    bool Wraps() const { return m_Wraps; }
    void SetWraps(bool i_Wraps);

    eAlign Alignment() const { return m_Alignment; }
    void SetAlignment(eAlign i_Alignment) { m_Alignment = i_Alignment; }

    /// The font's, unless the text has its own. The shadow has this colour too.
    Color OutlineColor() const;
    void SetOutlineColor(const Color& i_Color) { m_OutlineColor = i_Color; }

    int LineCount();
    /// A rectangle of no width before a character (tags not counted), or after the last, in the text's own space.
    Rect CaretRect(int i_Character);

    void OnAfterLoad() { m_IsShaped = false; }
    void Arrange(RectTransform& o_Rect) override;
    void Draw(const RectTransform& i_Rect, UiPainter& o_Painter) override;

private:
    bool fitsAxis(int i_Axis) const;
    Rect area() const;
    void layOut();
    bool fits(float i_FontSize, const Vector2& i_Room);
    float heightInEms() const;
    Vector2 lineStart(int i_Line, const Rect& i_Area) const;
    void drawGlyphs(const Rect& i_Area, float i_Growth, const std::optional<Color>& i_Backing,
                    UiPainter& o_Painter) const;

    std::string m_Text;
    Handle<Font> m_Font;
    float m_FontSize = 48.0f;
    std::optional<float> m_MinFontSize; ///< Unset is half the font size.
    eAlign m_Alignment = eAlign::Center;
    Vector4 m_Padding{0.0f};
    bool m_Wraps = true;
    bool m_IsRichText = true;
    eTextFit m_Fit = eTextFit::None;
    float m_LineSpacing = 1.15f; ///< Ems from one baseline to the next.
    std::optional<float> m_Outline;
    std::optional<float> m_Shadow;
    std::optional<Color> m_OutlineColor;

    std::unique_ptr<TextLayout> m_Layout;
    bool m_IsShaped = false;
    std::optional<Vector2> m_WrappedRoom; ///< What the lines were broken for.
    float m_FittedSize = 0.0f;
};
