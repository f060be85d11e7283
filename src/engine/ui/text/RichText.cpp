/*
 * Splits marked-up text into plain characters and a style for each. Parse walks the source, lets
 * OpenTags take the tags it knows, and gives the text between them the style open at that point.
 * Anything that is no known tag stays as visible text.
 */
#include "engine/ui/text/RichText.h"

#include "engine/core/text/Unicode.h"
#include "engine/scene/assets/Palette.h"

namespace
{
class OpenTags
{
public:
    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Read(std::string_view i_Tag)
    {
        constexpr std::string_view colorTag = "color=";
        if (i_Tag.starts_with(colorTag))
            return openColor(i_Tag.substr(colorTag.size()));
        // Bold is a depth, so nested tags need as many closings. A closing tag with nothing open
        // changes nothing but is still swallowed.
        if (i_Tag == "b")
            ++m_Bold;
        else if (i_Tag == "/b")
            m_Bold = std::max(m_Bold - 1, 0);
        else if (i_Tag != "/color")
            return false;
        else if (!m_Colors.empty())
            m_Colors.pop_back();
        return true;
    }

    CharacterStyle Style() const
    {
        return {m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back()), m_Bold > 0};
    }

private:
    bool openColor(std::string_view i_Value)
    {
        if (i_Value.size() >= 2 && i_Value.front() == '"' && i_Value.back() == '"')
            i_Value = i_Value.substr(1, i_Value.size() - 2);
        // A palette name wins over a hex value. When neither fits, the tag is refused and shows up
        // as text.
        const Color* named = Palette::Find(i_Value);
        const std::optional<Color> color = named ? *named : ParseHexColor(i_Value);
        if (color)
            m_Colors.push_back(*color);
        return color.has_value();
    }

    std::vector<Color> m_Colors;
    int m_Bold = 0;
};
}

void RichText::Parse(std::string_view i_Source, bool i_ReadTags)
{
    Characters.clear();
    Styles.clear();
    OpenTags tags;
    while (!i_Source.empty())
    {
        const size_t close = i_ReadTags && i_Source.front() == '<' ? i_Source.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && tags.Read(i_Source.substr(1, close - 1)))
        {
            i_Source.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1, so a '<' that opens no tag is taken as text and the loop always
        // advances. In "< 2 <b>x", the first try reads " 2 <b" and fails, "< 2 " becomes text, and
        // then the real tag is found.
        const std::string_view plain = i_Source.substr(0, i_Source.find('<', 1));
        Characters += Unicode::Decode(plain);
        // Counts decoded characters, not bytes; only the newly added ones get the current style.
        Styles.resize(Characters.size(), tags.Style());
        i_Source.remove_prefix(plain.size());
    }
}
