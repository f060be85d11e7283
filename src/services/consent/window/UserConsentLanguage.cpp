/*
 * Turns one language's stored texts into strings that can be drawn from left to right. Labels are
 * shaped for Arabic, reversed for Hebrew and only trimmed for the rest. Descriptions also take in
 * the company's name, and for Arabic and Hebrew they get line breaks by hand, since a reversed
 * text cannot be left to automatic wrapping.
 */
#include "services/consent/window/UserConsentLanguage.h"

#include "engine/core/data/Fields.h"
#include "engine/core/text/TextPieces.h"
#include "engine/core/text/Unicode.h"
#include "services/consent/scripts/ArabicFixer.h"
#include "services/consent/scripts/ArabicTable.h"
#include "services/consent/scripts/TextRtlConverter.h"

namespace Vornix
{
namespace
{
std::string HebrewDescription(std::string_view i_CompanyName)
{
    constexpr std::string_view Publisher = "Ostrel Games";
    constexpr std::string_view Lines[] = {"השימוש באפליקציה מהווה הסכמה", "לתנאי השימוש של Ostrel Games",
                                          "ואישור לכך שקראת את", "מדיניות הפרטיות שלה."};
    // Each line is reversed by itself, so the lines keep their order from top to bottom. The
    // publisher's name is looked up in its reversed form, as the lines are reversed by then, and
    // the company's name goes in afterwards just as given.
    std::vector<std::string> visual;
    for (const std::string_view line : Lines)
        visual.push_back(TextRtlConverter::SwitchRTL(line));
    return TextPieces::ReplaceAll(TextPieces::Join(visual, "\n"), TextRtlConverter::SwitchRTL(Publisher),
                                  i_CompanyName);
}

/// Breaks the shaped text, which runs from its end to its start, around the name and after the word "terms".
std::string ArabicDescription(std::string_view i_Text, std::string_view i_CompanyName)
{
    constexpr char32_t Tah = U'\u0637';

    // Decoded to whole code points, so that the places found below are characters and an insertion
    // cannot split a UTF-8 sequence.
    std::u32string text = Unicode::Decode(ArabicFixer::Fix(i_Text, true));
    const std::u32string name = Unicode::Decode(i_CompanyName);
    // Breaks one character ahead of the place, so the space before a word moves to the new line
    // with it: in "ab Xy" the X is at 3, and the break goes in at 2. Nothing happens if the place
    // is 0 or was not found.
    const auto breakOneBefore = [&text](size_t i_Place) {
        if (i_Place != std::u32string::npos && i_Place > 0)
            text.insert(i_Place - 1, 1, U'\n');
    };
    if (!name.empty())
        breakOneBefore(text.find(name.front()));
    // A long name also gets a break after its last character. The search runs after the first
    // insertion, so the place is up to date, and the minimum length keeps back() away from an
    // empty name.
    if (std::ssize(name) >= UserConsentLanguage::LongCompanyName)
        if (const size_t last = text.rfind(name.back()); last != std::u32string::npos)
            text.insert(last + 1, 1, U'\n');
    // Shaping replaces a letter by a form that depends on its neighbours. Unicode keeps the
    // isolated, final, initial and medial forms of this one in a row, so four code points counted
    // from the table's value cover them.
    const char32_t tah = ArabicTable::Convert(Tah);
    breakOneBefore(text.find_first_of(std::u32string{tah, tah + 1, tah + 2, tah + 3}));

    // The text runs from its end to its start, so its last line is the one to read first:
    // "C\nB\nA" becomes "A\nB\nC", with a line break at the end.
    std::vector<std::string> lines = TextPieces::Split(Unicode::Encode(text), "\n");
    std::ranges::reverse(lines);
    return TextPieces::Join(lines, "\n") + '\n';
}
}

void UserConsentLanguage::Describe(Fields<UserConsentLanguage>& i_Fields)
{
    using Self = UserConsentLanguage;
    i_Fields.Add("languageIso", &Self::languageIso)
        .Add("GDPRDescription", &Self::GDPRDescription)
        .Add("GDPRAcceptButton", &Self::GDPRAcceptButton)
        .Add("GDPRHeader", &Self::GDPRHeader)
        .Add("GDPRTermsButton", &Self::GDPRTermsButton)
        .Add("GDPRPrivacyButton", &Self::GDPRPrivacyButton);
}

bool UserConsentLanguage::FallbackIso(std::string_view i_Iso) const
{
    // Compares only what precedes the first hyphen, in lower case: "pt-BR" and "pt-PT" both give
    // "pt" and match.
    const auto language = [](std::string_view i_Code) {
        return Unicode::ToLowerInvariant(TextPieces::Split(i_Code, "-").front());
    };
    return language(languageIso) == language(i_Iso);
}

std::string UserConsentLanguage::Description(std::string_view i_CompanyName) const
{
    // Hebrew uses its fixed lines and ignores GDPRDescription. For the others the name is filled
    // in before any shaping, so that Arabic is shaped and broken with the name in place.
    if (IsHebrew())
        return HebrewDescription(i_CompanyName);
    const std::string text = TextPieces::ReplaceAll(GDPRDescription, PlaceholderCompany, i_CompanyName);
    return IsArabic() ? ArabicDescription(text, i_CompanyName) : Unicode::Trim(text);
}

std::string UserConsentLanguage::forDisplay(std::string_view i_Text) const
{
    if (IsArabic())
        return ArabicFixer::Fix(i_Text);
    return IsHebrew() ? TextRtlConverter::SwitchRTL(i_Text) : Unicode::Trim(i_Text);
}
}
