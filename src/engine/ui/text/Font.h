#pragma once

#include "engine/core/math/Color.h"
#include "engine/scene/assets/Asset.h"

#include <vector>

class FontFace;

/// A typeface with the look that its texts have by default. What it lacks is taken from the fallback faces, which
/// cover Latin, Greek, Cyrillic, Arabic, Hebrew, Thai and Devanagari.
class Font : public Asset
{
public:
    static void Describe(Fields<Font>& i_Fields);

    /// The content's "fonts/Display.json", or the plain display face when there is no such asset.
    static Handle<Font> Default();

    /// Null only when no face could be opened.
    FontFace* FaceFor(char32_t i_Character) const;
    float CapHeight() const;

    /// In ems: the outline's width, how far down the shadow falls, and the extra room between letters.
    float Outline() const { return m_Outline; }
    float Shadow() const { return m_Shadow; }
    float LetterSpacing() const { return m_LetterSpacing; }
    const Color& OutlineColor() const { return m_OutlineColor; }

    void OnValidate() override;

private:
    std::string m_File = "LeagueSpartan-Black.otf"; ///< In the "fonts" folder beside the program.
    float m_Outline = 0.0f;
    float m_Shadow = 0.0f;
    float m_LetterSpacing = 0.0f;
    Color m_OutlineColor = Color::Black;
};
