/*
 * Checks the text conversions behind the consent window: shaping and reversing Arabic, respelling
 * Hindi for a legacy font, choosing a language and breaking labels. The Arabic forms are held
 * against the Unicode data of ICU, so the expected forms don't come from the table under test. The
 * other tests compare short samples with results written out by hand. Many samples hold letters of
 * more than one byte, which shows up code that counts bytes.
 */
#include "engine/core/text/Locale.h"
#include "engine/core/text/Unicode.h"
#include "engine/platform/Device.h"
#include "services/consent/scripts/ArabicFixer.h"
#include "services/consent/scripts/ArabicTable.h"
#include "services/consent/scripts/TextRtlConverter.h"
#include "services/consent/scripts/UnicodeToKruti.h"
#include "services/consent/window/UserConsentLocalization.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>

using namespace Vornix;
using Localization = WorldTest;

namespace
{
int JoiningType(char32_t i_Letter)
{
    // Alef maksura's initial and medial forms are not used in Arabic.
    return i_Letter == U'\u0649' ? U_JT_RIGHT_JOINING : u_getIntPropertyValue(UChar32(i_Letter), UCHAR_JOINING_TYPE);
}

// The first letter must join on both sides to reach the next one, while the second just has to
// join at all. Beh joins to a following alef, but alef doesn't join to a following beh.
bool Joins(char32_t i_First, char32_t i_Second)
{
    return JoiningType(i_First) == U_JT_DUAL_JOINING && JoiningType(i_Second) != U_JT_NON_JOINING;
}

/// The letters that Unicode says a presentation form stands for.
std::u32string LettersOf(char32_t i_Form)
{
    UErrorCode status = U_ZERO_ERROR;
    char16_t letters[8];
    // The count is negative for a character without a decomposition, which the line below turns
    // into an empty string.
    const int count = unorm2_getRawDecomposition(unorm2_getNFKCInstance(&status), UChar32(i_Form), letters, 8, &status);
    return {letters, letters + std::max(count, 0)};
}
}

TEST_F(Localization, EveryPairOfArabicLettersTakesTheFormsThatUnicodeGivesThem)
{
    const auto formOf = [](char32_t i_Form) {
        return u_getIntPropertyValue(UChar32(i_Form), UCHAR_DECOMPOSITION_TYPE);
    };
    // Read as Forms[joined to the previous letter][joined to the next one], so a letter joined on
    // both sides is at [1][1], the medial form.
    constexpr int Forms[2][2] = {{U_DT_ISOLATED, U_DT_INITIAL}, {U_DT_FINAL, U_DT_MEDIAL}};

    ASSERT_EQ(ArabicTable::MapList().size(), 42u);
    // Beh joins on both sides, so each pair is tried both at the start of a word and behind a
    // joining letter. That makes 2 x 42 x 42 = 3528 words.
    for (const std::u32string before : {U"", U"ب"})
    {
        for (const auto& first : ArabicTable::MapList())
        {
            for (const auto& second : ArabicTable::MapList())
            {
                const std::u32string word = before + first.From + second.From;
                std::u32string shaped = Unicode::Decode(ArabicFixer::Fix(Unicode::Encode(word)));
                // Fix gives the letters in the order they are drawn from the left, so they are
                // turned back into reading order.
                std::ranges::reverse(shaped);
                size_t start = 0;
                for (const char32_t form : shaped)
                {
                    // One form may stand for two letters, as with lam and alef, so the place in
                    // the word moves on by as many letters as the form holds.
                    const size_t end = start + LettersOf(form).size();
                    ASSERT_TRUE(LettersOf(form) == word.substr(start, end - start)) << Unicode::Encode(word);
                    const bool toPrevious = start > 0 && Joins(word[start - 1], word[start]);
                    // The last letter of the form decides here: behind lam and alef it is the
                    // alef, which joins to nothing after it.
                    const bool toNext = end < word.size() && Joins(word[end - 1], word[end]);
                    ASSERT_EQ(formOf(form), Forms[toPrevious][toNext]) << Unicode::Encode(word);
                    start = end;
                }
                // Reaching the end of the word shows that no letter was dropped.
                ASSERT_EQ(start, word.size());
            }
        }
    }
}

TEST_F(Localization, AnArabicLineIsReversedAroundItsLatinDigitsAndDiacritics)
{
    using ArabicFixer::Fix;
    // Lam and alef melt into one character.
    EXPECT_EQ(Fix("لا"), "\uFEFB");
    EXPECT_EQ(Fix("ب (Big Co 2) د", false, false), "\uFEA9 (Big Co 2) \uFE8F");
    // Lines keep their order and are reversed one by one. The digits of 12 change their shape but
    // not their order.
    EXPECT_EQ(Fix("ب 12\nد"), "\u0661\u0662 \uFE8F\n\uFEA9");
    // The two marks are dropped here, kept in the next call and merged into one character in the
    // call after that.
    EXPECT_EQ(Fix("ب\u064E\u0651د"), "\uFEAA\uFE91");
    EXPECT_EQ(Fix("ب\u064E\u0651د", true, false), "\uFEAA\uFE91\u064E\u0651");
    EXPECT_EQ(Fix("ب\u064E\u0651د", true, true, false), "\uFEAA\uFE91\uFC60");
    // The Latin words and the trailing spaces keep their places, and the two Arabic letters
    // between them change theirs.
    EXPECT_EQ(Fix("Play ب د now  ", false), "Play \uFEA9 \uFE8F now  ");
    // A text of nothing but a mark becomes empty.
    EXPECT_EQ(Fix("\u064E", false), "");
}

TEST_F(Localization, TheArabicDescriptionBreaksAroundAnyName)
{
    const UserConsentLanguage arabic{.languageIso = "ar", .GDPRDescription = "ب <companyname> د ط ر"};
    // A short name shares its line with the letter before it, while the 12 characters below get a
    // line to themselves. An empty name leaves two spaces where it stood.
    EXPECT_EQ(arabic.Description("Co"), " Co \uFE8F\n \uFEC1 \uFEA9\n\uFEAD\n");
    EXPECT_EQ(arabic.Description("Twelve Chars"), " \uFE8F\n Twelve Chars\n \uFEC1 \uFEA9\n\uFEAD\n");
    EXPECT_EQ(arabic.Description(""), " \uFEC1 \uFEA9  \uFE8F\n\uFEAD\n");
    EXPECT_EQ((UserConsentLanguage{.languageIso = "ar", .GDPRDescription = "<companyname>"}.Description("Co")), "Co\n");
}

TEST_F(Localization, HindiIsRespeltInTheOrderThatItIsDrawn)
{
    // The short i is typed after its consonant but drawn before it, so its "f" leads in "fganh".
    // The r that is typed before a consonant is drawn above and after it, which puts the Z at the
    // end of "dhfrZ". A sign with no letter to move around must come through as well.
    const std::pair<const char*, const char*> cases[] = {
        {"हिंदी", "fganh"}, {"स्थिति", "fLFkfr"},   {"शर्तें", "'krsaZ"},         {"कीर्ति", "dhfrZ"}, {"प्रेम", "çse"},
        {"ग्राम", "xzke"},  {"ज\u093Cरा", "t+jk"}, {"'क' \"ख\"", "^d* ß[kÞ"}, {"ि", "f"},         {"र्", "j~"},
        {"", ""}};
    for (const auto& [text, legacy] : cases)
        EXPECT_EQ(UnicodeToKruti::Convert(text), legacy) << text;
}

TEST_F(Localization, TheDeviceLanguageFallsBackToItsOwnThenEnglishThenTheFirst)
{
    // The search goes from the exact code in any case, to the same language of another region, to
    // English, and then to the first entry. The last two log an error, as does an empty list.
    // Hebrew is also found under its old code, iw.
    const struct
    {
        std::vector<std::string> Listed;
        std::string Device, Chosen;
        size_t Errors;
    } cases[] = {{{"pt-PT", "PT-br"}, "pt-BR", "PT-br", 0}, {{"de", "pt-PT"}, "pt-BR", "pt-PT", 0},
                 {{"de", "en-US"}, "pt-BR", "en-US", 1},    {{"de", "fr"}, "pt-BR", "de", 1},
                 {{"de", "iw-IL"}, "he-IL", "iw-IL", 0},    {{}, "de", "", 1}};
    for (const auto& each : cases)
    {
        Json languages = Json::Array();
        for (const std::string& iso : each.Listed)
            languages.Append(Json().Set("languageIso", iso));
        WriteContent("Texts.json",
                     Json().Set("$type", "UserConsentLocalization").Set("localizations", languages).Dump());
        // The restart comes after the new content is written, so that the texts of the case before
        // aren't used again.
        Restart();
        Locale::Set(each.Device);
        auto* texts = Resources::Load<UserConsentLocalization>("Texts.json");
        texts->SelectDeviceLanguage();
        EXPECT_EQ(texts->GetCurrentLanguage(), each.Chosen);
        EXPECT_EQ(TakeErrors().size(), each.Errors) << each.Chosen;
    }
    Device::SetOperatingSystem("Android OS 13 / API-33 (TQ3A)");
    // The number is the one behind "API-", not the 13 of the system version.
    EXPECT_EQ(UserConsentLocalization::AndroidApiVersion(), 33);
}

TEST_F(Localization, ALinkLabelBreaksFrom18CharactersOn)
{
    WriteContent("Texts.json", R"({"$type": "UserConsentLocalization", "localizations": [
        {"GDPRTermsButton": " Ää Terms of usage ", "GDPRPrivacyButton": "Our Privacy Policy"}]})");
    const auto* texts = Resources::Load<UserConsentLocalization>("Texts.json");
    // 17 characters once the outer spaces are gone, so there is no break. Counted in bytes it
    // would be 19 and get one.
    EXPECT_EQ(texts->GetGDPRTermsButtonTextLocalized(), "Ää Terms of usage");
    // Exactly 18 characters, and the break takes the place of the last space.
    EXPECT_EQ(texts->GetGDPRPrivacyButtonTextLocalized(), "Our Privacy\nPolicy");
}

TEST_F(Localization, WordsAreReorderedByCharacters)
{
    using namespace TextRtlConverter;
    // Reversing bytes instead of characters would tear the two bytes of the ä apart.
    EXPECT_EQ(SwitchRTL("äb cd"), "dc bä");
    EXPECT_EQ(ReverseEachWord("äb  cd"), "bä  dc");
    EXPECT_EQ(ToCamelCase("left-hook__élan"), "leftHookÉlan");
    // The second text is a set of characters, each taken out wherever it occurs.
    EXPECT_EQ(RemoveCharacters("bänana", "äa"), "bnn");
}
