/*
 * Shapes Arabic text line by line. Each line is decoded into clusters of a base character and its
 * diacritics, the bases are replaced by isolated forms, then by the forms that fit their
 * neighbours, and at last the clusters are put in drawing order. Joining has to come before
 * reordering, because it looks at neighbours in reading order. The shorter overloads of Fix choose
 * defaults or pick out the runs to shape, and end in the one with four parameters.
 */
#include "services/consent/scripts/ArabicFixer.h"

#include "engine/core/text/TextPieces.h"
#include "engine/core/text/Unicode.h"
#include "services/consent/scripts/ArabicTable.h"

#include <algorithm>

namespace Vornix::ArabicFixer
{
namespace
{
constexpr char32_t Lam = U'\u0644';
constexpr char32_t Tatweel = U'\u0640';
constexpr char32_t ArabicZero = U'\u0660';

/// A character with its diacritics, which stay with it wherever it moves.
struct Cluster
{
    char32_t Base;
    std::u32string Tashkeel;
    int Forms = 1; ///< As in the table; `Base` is the isolated form until the line is joined.

    // A letter with two forms, isolated and final, joins only the one before it; one with four
    // joins on both sides. Tatweel has a single shape but connects both ways.
    bool JoinsPrevious() const { return Forms > 1 || Base == Tatweel; }
    bool JoinsNext() const { return Forms > 2 || Base == Tatweel; }
};

using Line = std::vector<Cluster>;

bool IsTashkeel(char32_t i_Character)
{
    return (i_Character >= U'\u064B' && i_Character <= U'\u0655') || i_Character == U'\u0670';
}

/// The isolated form of lam followed by this letter; 0 unless it is an alef.
char32_t LamAlef(char32_t i_Letter)
{
    // The order of the letters matches the ligatures, which take two code points each, isolated
    // and final. Plain alef is at index 3, which gives FEF5 + 6 = FEFB.
    const size_t alef = std::u32string_view(U"\u0622\u0623\u0625\u0627").find(i_Letter);
    return alef == std::u32string_view::npos ? 0 : U'\uFEF5' + 2 * static_cast<char32_t>(alef);
}

// Diacritics are attached even if they won't be shown, since as separate entries they would stand
// between letters and break the joins. One at the start of a line has no letter to hold it and is
// dropped. An alef after lam replaces it with their ligature, which keeps the lam's diacritics and
// joins only backwards.
Line ToIsolatedForms(std::u32string_view i_Text)
{
    Line line;
    for (const char32_t character : i_Text)
    {
        if (!line.empty() && IsTashkeel(character))
            line.back().Tashkeel += character;
        else if (!line.empty() && line.back().Base == ArabicTable::Convert(Lam) && LamAlef(character))
            line.back() = {LamAlef(character), line.back().Tashkeel, 2};
        else if (const ArabicTable::ArabicMapping* letter = ArabicTable::Find(character))
            line.push_back({letter->To, {}, letter->Forms});
        else if (!IsTashkeel(character))
            line.push_back({character, {}});
    }
    return line;
}

void JoinLetters(Line& io_Line)
{
    for (size_t i = 0; i < io_Line.size(); ++i)
    {
        Cluster& letter = io_Line[i];
        if (letter.Forms == 1)
            continue;
        const bool toPrevious = i > 0 && io_Line[i - 1].JoinsNext();
        const bool toNext = i + 1 < io_Line.size() && letter.JoinsNext() && io_Line[i + 1].JoinsPrevious();
        // The offsets follow the table's order: 1 is final, 2 initial, 3 medial. Three behs in a
        // row, isolated form FE8F, become FE91, FE92 and FE90. A letter with two forms never joins
        // the next, so it gets 1 at most.
        letter.Base += (toPrevious ? 1 : 0) + (toNext ? 2 : 0);
    }
}

bool IsCased(char32_t i_Character)
{
    const std::string text = Unicode::Encode({&i_Character, 1});
    return Unicode::ToLowerInvariant(text) != Unicode::ToUpperInvariant(text);
}

char32_t Mirrored(char32_t i_Character)
{
    constexpr std::u32string_view Brackets = U"()<>[]";
    const size_t place = Brackets.find(i_Character);
    // Flipping the lowest bit of the index leads to the partner: "(" at 0 gives ")" at 1, and "]"
    // at 5 gives "[" at 4.
    return place == std::u32string_view::npos ? i_Character : Brackets[place ^ 1];
}

// Reverses the whole line, and then each left-to-right run again. With X for an Arabic letter, "X
// ab 12" turns into "21 ba X" and then into "ab 12 X".
void ToVisualOrder(Line& io_Line)
{
    const auto readsRightwards = [](const Cluster& i_Each) {
        return IsCased(i_Each.Base) || Unicode::IsDigit(i_Each.Base);
    };
    const auto isArabic = [&](const Cluster& i_Each) {
        return Unicode::IsLetter(i_Each.Base) && !readsRightwards(i_Each);
    };

    std::ranges::reverse(io_Line);
    for (auto first = io_Line.begin(); first != io_Line.end();)
    {
        if (!readsRightwards(*first))
        {
            first->Base = Mirrored(first->Base);
            ++first;
            continue;
        }
        // A run takes in the spaces and punctuation inside it, but not those at its end.
        auto end = std::find_if(first, io_Line.end(), isArabic);
        // Stops at the first character of the run at the latest, as that one reads rightwards. The
        // run is never empty, so the outer loop always advances.
        while (!readsRightwards(end[-1]))
            --end;
        std::reverse(std::exchange(first, end), end);
    }
}

std::u32string Combined(std::u32string i_Tashkeel)
{
    constexpr char32_t Fatha = U'\u064E';
    constexpr char32_t Kasra = U'\u0650';
    constexpr char32_t Shadda = U'\u0651';
    constexpr char32_t ShaddaWithFatha = U'\uFC60';

    if (i_Tashkeel.size() != 2)
        return i_Tashkeel;
    // Sorted by code point, so the two marks combine in whichever order they were typed.
    const auto [vowel, doubling] = std::minmax(i_Tashkeel[0], i_Tashkeel[1]);
    if (doubling != Shadda || vowel < Fatha || vowel > Kasra)
        return i_Tashkeel;
    // The ligatures follow the order of the vowels: kasra, 0650, is 2 after fatha and gives FC62.
    return {static_cast<char32_t>(ShaddaWithFatha + (vowel - Fatha))};
}

/// By its middle character.
bool IsCasedWord(std::string_view i_Word)
{
    // The middle character keeps brackets or quotes at the ends from deciding: "(abc)" is judged
    // by its "b".
    const std::u32string characters = Unicode::Decode(i_Word);
    return !characters.empty() && IsCased(characters[characters.size() / 2]);
}
}

std::string Fix(std::string_view i_Text)
{
    return Fix(i_Text, false, true);
}

std::string Fix(std::string_view i_Text, bool i_Rtl)
{
    if (i_Rtl)
        return Fix(i_Text);

    const std::vector<std::string> words = TextPieces::Split(i_Text, " ");
    std::vector<std::string> pieces;
    for (auto first = words.begin(); first != words.end();)
    {
        // A cased word is kept as it is. Other words are shaped together up to the next cased one,
        // because the order of the words within the run has to be reversed too.
        const auto end = std::find_if(first, words.end(), IsCasedWord);
        if (end == first)
            pieces.push_back(*first++);
        else
            pieces.push_back(Fix(TextPieces::Join({std::exchange(first, end), end}, " ")));
    }
    return TextPieces::Join(pieces, " ");
}

std::string Fix(std::string_view i_Text, bool i_ShowTashkeel, bool i_UseHinduNumbers)
{
    return Fix(i_Text, i_ShowTashkeel, false, i_UseHinduNumbers);
}

std::string Fix(std::string_view i_Text, bool i_ShowTashkeel, bool i_CombineTashkeel, bool i_UseHinduNumbers)
{
    // Lines are handled separately, so that reversing never changes their order from top to
    // bottom.
    std::vector<std::string> lines = TextPieces::Split(i_Text, "\n");
    for (std::string& text : lines)
    {
        Line line = ToIsolatedForms(Unicode::Decode(text));
        JoinLetters(line);
        ToVisualOrder(line);

        std::u32string shaped;
        for (const Cluster& each : line)
        {
            const bool isHinduDigit = i_UseHinduNumbers && each.Base >= U'0' && each.Base <= U'9';
            shaped += isHinduDigit ? static_cast<char32_t>(ArabicZero + (each.Base - U'0')) : each.Base;
            if (i_ShowTashkeel)
                shaped += i_CombineTashkeel ? Combined(each.Tashkeel) : each.Tashkeel;
        }
        text = Unicode::Encode(shaped);
    }
    return TextPieces::Join(lines, "\n");
}
}
