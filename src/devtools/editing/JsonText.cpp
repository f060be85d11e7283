/*
 * Rewrites JSON text to hold a new value while the unchanged parts keep their layout. Rewriter
 * walks the text in step with the old and new values: m_At is the place reached, and m_Copied is
 * how far the text has been dealt with. A list or object that kept its members, perhaps with more
 * at the end, is entered member by member, and any other changed value is replaced whole. Text
 * that doesn't parse to an object or a list gives way to a plain dump.
 */
#include "devtools/editing/JsonText.h"

#include <algorithm>

namespace
{
/// Walks valid JSON text beside its parsed value, and copies it out with the changes.
class Rewriter
{
public:
    explicit Rewriter(std::string_view i_Text) : m_Text(i_Text) {}

    std::string Run(const Json& i_Old, const Json& i_New)
    {
        m_At = m_Text.find_first_of("{[");
        rewrite(i_Old, i_New);
        return m_Result.append(m_Text.substr(m_Copied));
    }

private:
    static constexpr std::string_view Spaces = " \t\r\n";

    /// The same members in the same order, perhaps with more after them.
    static bool Extends(const Json& i_New, const Json& i_Old)
    {
        // An empty list or object is replaced whole, since it has no last member to take the
        // indent from.
        return i_New.Kind() == i_Old.Kind() && i_Old.Size() > 0 && i_New.Size() >= i_Old.Size() &&
               std::equal(i_Old.Keys().begin(), i_Old.Keys().end(), i_New.Keys().begin());
    }

    /// On one line where that fits.
    static std::string Written(const Json& i_Value, std::string_view i_Indent)
    {
        // The value is dumped as the one item of a list, and these two pieces of the list are then
        // cut off.
        constexpr std::string_view Opening = "[\n  ";
        constexpr std::string_view Closing = "\n]\n";
        const std::string list = Json::Array({i_Value}).DumpPretty();
        const std::string_view inner(list.begin() + Opening.size(), list.end() - Closing.size());
        std::string text;
        for (size_t i = 0; i < inner.size(); ++i)
        {
            text += inner[i];
            if (inner[i] == '\n')
            {
                // The list indented each line by two spaces. They are skipped, and the indent of
                // the value's new place stands instead.
                text += i_Indent;
                i += 2;
            }
        }
        return text;
    }

    // Expects m_At on the first character of the value and leaves it just after the last.
    void rewrite(const Json& i_Old, const Json& i_New)
    {
        const size_t start = m_At;
        if (i_Old != i_New && Extends(i_New, i_Old))
            return rewriteMembers(i_Old, i_New);
        skipValue();
        if (i_Old != i_New)
            replace(start, Written(i_New, indentAt(start)));
    }

    void rewriteMembers(const Json& i_Old, const Json& i_New)
    {
        size_t lastMember = 0;
        for (size_t i = 0; i < i_Old.Size(); ++i)
        {
            // Passes the opening bracket the first time and a comma after that; the second call
            // below passes the colon after a key.
            skipMark();
            lastMember = m_At;
            if (i_Old.IsObject())
            {
                skipValue();
                skipMark();
            }
            rewrite(i_Old.Items()[i], i_New.Items()[i]);
        }

        const std::string indent(indentAt(lastMember));
        // True if only blanks precede the last member on its line. Otherwise additions stay on
        // that line: {"a": 1} becomes {"a": 1, "b": 2}.
        const bool isOneToALine = lineStart(lastMember) + indent.size() == lastMember;
        for (size_t i = i_Old.Size(); i < i_New.Size(); ++i)
            replace(m_At, (isOneToALine ? ",\n" + indent : ", ") +
                              (i_New.IsObject() ? Json(i_New.Keys()[i]).Dump() + ": " : "") +
                              Written(i_New.Items()[i], indent));
        m_At = m_Text.find_first_not_of(Spaces, m_At) + 1;
    }

    /// A bracket, comma or colon, with the spaces round it.
    void skipMark() { m_At = m_Text.find_first_not_of(Spaces, m_Text.find_first_not_of(Spaces, m_At) + 1); }

    void skipValue()
    {
        int depth = 0;
        // A string, number or word takes one round; a bracket keeps the loop going until its
        // partner is passed.
        do
        {
            const char first = m_Text[m_At++];
            // Strings are passed whole, so brackets in them don't count. A backslash also skips
            // the character after it, so an escaped quote doesn't end the string.
            if (first == '"')
                for (char each; (each = m_Text[m_At++]) != '"';)
                    m_At += each == '\\';
            else if (first == '{' || first == '[')
                ++depth;
            else if (first == '}' || first == ']')
                --depth;
            else if (depth == 0)
                m_At = m_Text.find_first_of(",]} \t\r\n", m_At);
        } while (depth > 0);
    }

    /// From the given place up to the present one.
    void replace(size_t i_From, std::string_view i_With)
    {
        // Copies the untouched text before the change, then the new text. With i_From equal to
        // m_At nothing is dropped, which makes it an insertion.
        m_Result.append(m_Text.substr(m_Copied, i_From - m_Copied)).append(i_With);
        m_Copied = m_At;
    }

    size_t lineStart(size_t i_Place) const { return m_Text.rfind('\n', i_Place) + 1; }

    std::string_view indentAt(size_t i_Place) const
    {
        const std::string_view line = m_Text.substr(lineStart(i_Place));
        return line.substr(0, line.find_first_not_of(Spaces));
    }

    std::string_view m_Text;
    std::string m_Result;
    size_t m_At = 0;
    size_t m_Copied = 0; ///< The text before this is accounted for in the result.
};
}

std::string RewriteJson(std::string_view i_Text, const Json& i_Value)
{
    const std::optional<Json> old = Json::Parse(i_Text);
    return old && (old->IsObject() || old->IsArray()) ? Rewriter(i_Text).Run(*old, i_Value) : i_Value.DumpPretty();
}
