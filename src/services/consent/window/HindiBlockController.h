#pragma once

#include "engine/scene/Component.h"

class Font;
class Text;

namespace Vornix
{
/// Converts its text for a legacy Devanagari font on its first frame. Content leaves it disabled until there is one.
class hindiGlyph : public Component
{
public:
    static void Describe(Fields<hindiGlyph>& i_Fields);

    void OnFirstFrame() override;

    Handle<Text> HindiText;
};

/// The Hindi consent text, laid out once for a short company name and once for a long one.
class HindiBlockController : public Component
{
public:
    static void Describe(Fields<HindiBlockController>& i_Fields);

    void SetCompanyName(std::string_view i_Name);
    void UseLegacyFont(Handle<Font> i_Font);

private:
    Handle<SceneObject> m_ShortCompanyNameBlock;
    Handle<SceneObject> m_LongCompanyNameBlock;
    Handle<Text> m_ShortCompanyNameTextView;
    Handle<Text> m_LongCompanyNameTextView;
};
}
