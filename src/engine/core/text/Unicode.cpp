/*
 * Converts UTF-8 to one of two working forms, does the operation there and converts back.
 * Whole-text case mapping, comparison and character classes go through ICU's UTF-16 string by
 * Widen and Narrow; work on single characters goes through Decode and Encode, with one element to
 * a code point. No state is kept here between calls, and the locale is asked for again whenever an
 * operation depends on it.
 */
#include "engine/core/text/Unicode.h"

#include "engine/core/Log.h"
#include "engine/core/text/Locale.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace
{
icu::UnicodeString Widen(std::string_view i_Text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(i_Text.data(), static_cast<int>(i_Text.size())));
}

std::string Narrow(const icu::UnicodeString& i_Text)
{
    // ICU appends to this string, so it has to start empty.
    std::string text;
    return i_Text.toUTF8String(text);
}

icu::Locale CurrentLocale()
{
    return icu::Locale(Locale::Language().c_str());
}

/// A form in which two texts are equal exactly when the comparison takes them to be.
icu::UnicodeString ComparisonForm(std::string_view i_Text, eTextComparison i_Comparison)
{
    using enum eTextComparison;
    icu::UnicodeString text = Widen(i_Text);
    // The locale's own lower case comes before the general folding. In Turkish "I" becomes a
    // dotless i here, which folding leaves alone, so it does not match "i".
    if (i_Comparison == CurrentCultureIgnoreCase)
        text.toLower(CurrentLocale());
    // Reached by the three kinds that ignore case. Folding can lengthen the text: the German sharp
    // s becomes "ss" and so matches it.
    if (i_Comparison != CurrentCulture && i_Comparison != InvariantCulture && i_Comparison != Ordinal)
        text.foldCase();
    // Ordinal kinds skip composition, so an accented letter written as one code point differs from
    // the same letter followed by a combining accent. For the other kinds the two are equal.
    if (i_Comparison == Ordinal || i_Comparison == OrdinalIgnoreCase)
        return text;

    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(status);
    return composer ? composer->normalize(text, status) : text;
}

// Marks keep a separately written accent with its letter, and the apostrophe keeps "don't" one
// word.
bool ContinuesWord(char32_t i_Character)
{
    const bool isMark = (U_GET_GC_MASK(static_cast<UChar32>(i_Character)) & U_GC_M_MASK) != 0;
    return Unicode::IsLetter(i_Character) || Unicode::IsDigit(i_Character) || isMark || i_Character == U'\'';
}
}

namespace Unicode
{
std::u32string Decode(std::string_view i_Text)
{
    const icu::UnicodeString text = Widen(i_Text);
    std::u32string characters;
    // The index counts UTF-16 units. Moving by code point steps over both halves of a surrogate
    // pair, so an emoji outside the basic plane is read once.
    for (int i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        characters.push_back(static_cast<char32_t>(text.char32At(i)));
    return characters;
}

std::string Encode(std::u32string_view i_Characters)
{
    icu::UnicodeString text;
    for (const char32_t character : i_Characters)
        text.append(static_cast<UChar32>(character));
    return Narrow(text);
}

int Length(std::string_view i_Text)
{
    return Widen(i_Text).countChar32();
}

std::string Prefix(std::string_view i_Text, int i_Count)
{
    // A negative count is raised to 0 first; converted to an unsigned size it would be huge and
    // return the whole text.
    return Encode(Decode(i_Text).substr(0, static_cast<std::size_t>(std::max(i_Count, 0))));
}

std::string Trim(std::string_view i_Text)
{
    std::u32string characters = Decode(i_Text);
    // The end is cut first. Text that is all white space is empty after this line, and the next
    // one then has nothing to erase.
    characters.erase(std::find_if_not(characters.rbegin(), characters.rend(), IsWhiteSpace).base(), characters.end());
    characters.erase(characters.begin(), std::find_if_not(characters.begin(), characters.end(), IsWhiteSpace));
    return Encode(characters);
}

bool IsLetter(char32_t i_Character)
{
    return u_isalpha(static_cast<UChar32>(i_Character));
}

bool IsDigit(char32_t i_Character)
{
    return u_isdigit(static_cast<UChar32>(i_Character));
}

bool IsUpper(char32_t i_Character)
{
    return u_isupper(static_cast<UChar32>(i_Character));
}

bool IsWhiteSpace(char32_t i_Character)
{
    return u_isUWhiteSpace(static_cast<UChar32>(i_Character));
}

// Only the control category counts; format characters such as the zero-width joiner do not.
bool IsControl(char32_t i_Character)
{
    return u_charType(static_cast<UChar32>(i_Character)) == U_CONTROL_CHAR;
}

// Maps the text as a whole, so the result can be longer: the German sharp s becomes "SS".
std::string ToUpper(std::string_view i_Text)
{
    return Narrow(Widen(i_Text).toUpper(CurrentLocale()));
}

std::string ToLower(std::string_view i_Text)
{
    return Narrow(Widen(i_Text).toLower(CurrentLocale()));
}

// The root locale turns "i" into a plain "I" even when the current language is Turkish.
std::string ToUpperInvariant(std::string_view i_Text)
{
    return Narrow(Widen(i_Text).toUpper(icu::Locale::getRoot()));
}

std::string ToLowerInvariant(std::string_view i_Text)
{
    return Narrow(Widen(i_Text).toLower(icu::Locale::getRoot()));
}

std::string ToTitleCase(std::string_view i_Text)
{
    const auto isLower = [](char32_t i_Character) { return u_islower(static_cast<UChar32>(i_Character)) != 0; };
    const auto toLower = [](char32_t i_Character) {
        return static_cast<char32_t>(u_tolower(static_cast<UChar32>(i_Character)));
    };

    std::u32string text = Decode(i_Text);
    // A word starts at a letter, though digits can continue it: "3rd" becomes "3Rd".
    for (auto word = std::find_if(text.begin(), text.end(), IsLetter); word != text.end();)
    {
        const auto end = std::find_if_not(word, text.end(), ContinuesWord);
        // One lower-case letter is enough to have the rest lowered: "hELLO" becomes "Hello", while
        // "NASA" has none and is left alone. The mappings here are one code point to one, so the
        // text keeps its length and the iterators stay valid.
        if (std::any_of(word, end, isLower))
            std::transform(word + 1, end, word + 1, toLower);
        *word = static_cast<char32_t>(u_totitle(static_cast<UChar32>(*word)));
        word = std::find_if(end, text.end(), IsLetter);
    }
    return Encode(text);
}

bool Contains(std::string_view i_Text, std::string_view i_Part, eTextComparison i_Comparison)
{
    // An empty part is in every text, but ICU's indexOf does not find one, so it is answered
    // first.
    return i_Part.empty() || ComparisonForm(i_Text, i_Comparison).indexOf(ComparisonForm(i_Part, i_Comparison)) >= 0;
}

std::string ReplaceCharacters(std::string_view i_Text, std::string_view i_Class, char32_t i_Replacement)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeSet set(Widen(i_Class), status);
    // A class that ICU can't read leaves the text as it was.
    if (U_FAILURE(status))
    {
        Log::Error("'{}' is not a character class", i_Class);
        return std::string(i_Text);
    }

    std::u32string text = Decode(i_Text);
    const auto matches = [&](char32_t i_Character) { return set.contains(static_cast<UChar32>(i_Character)) != 0; };
    std::replace_if(text.begin(), text.end(), matches, i_Replacement);
    return Encode(text);
}
}
