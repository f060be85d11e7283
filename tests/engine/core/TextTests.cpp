/*
 * Checks number formatting, text handling by whole characters, case rules and XML editing.
 * Locale::Set changes a setting that later calls read, so each expectation depends on the locale
 * set last before it.
 */
#include "engine/core/text/Locale.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/core/text/Unicode.h"
#include "engine/core/text/Xml.h"

#include "support/WorldTest.h"

using TextFormats = WorldTest;

TEST_F(TextFormats, NumbersFollowThePatternAndTheLocale)
{
    const struct
    {
        const char* Locale;
        double Value;
        const char *Pattern, *Text;
    } cases[] = {
        {"en-US", 12.34, "0.##k", "12.34k"},
        {"en-US", 99.999, "0.##k", "100k"},
        {"C", 123.45, "0.#", "123.5"},
        {"en", 1.005, "0.00", "1.01"},
        {"de_DE.UTF-8", 1.5, "0.##M", "1,5M"},
        {"ar-EG", 0.05, "0.0#", "0.05"},
        {"en", -0.004, "0.##", "0"},
        {"en", -7.0, "00", "-07"},
        {"no such locale!", 2.5, "x0.0", "x2.5"},
    };
    for (const auto& [locale, value, pattern, text] : cases)
    {
        Locale::Set(locale);
        EXPECT_EQ(FormatNumber(value, pattern), text);
    }
    Locale::Set("pt_BR");
    EXPECT_EQ(FormatNumber(0.1f), "0,1");
    EXPECT_EQ(FormatNumber(5.0f), "5");
    EXPECT_EQ(Locale::Language(), "pt");
}

TEST_F(TextFormats, CharactersOfEveryScriptCountAsOne)
{
    EXPECT_EQ(Unicode::Length("aé漢😀"), 4);
    EXPECT_EQ(Unicode::Prefix("😀é漢", 2), "😀é");
    // A byte that isn't valid UTF-8 becomes one replacement character, and a count past the end
    // returns the whole text.
    EXPECT_EQ(Unicode::Prefix("a\xFFz", 9), "a\uFFFDz");
    EXPECT_EQ(Unicode::Trim("\u00A0 a b\u3000\n"), "a b");
    // The emoji is replaced by a single dash, and neighbouring dashes aren't merged.
    EXPECT_EQ(Unicode::ReplaceCharacters("Ж 漢.😀_7-/", R"([^\p{L}\p{Nd}\-_])", U'-'), "Ж-漢--_7--");
}

TEST_F(TextFormats, CaseFollowsTheLocaleOnlyWhereAsked)
{
    Locale::Set("tr");
    EXPECT_EQ(Unicode::ToUpper("i"), "İ");
    // Title case ignores the Turkish rule, which would begin with İ. A word in capitals stays, a
    // hyphen starts a new word, and an apostrophe doesn't.
    EXPECT_EQ(Unicode::ToTitleCase("it's éPIC KO hit-box"), "It's Épic KO Hit-Box");
    EXPECT_TRUE(Unicode::Contains("FIGHT", "ig", eTextComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(Unicode::Contains("FIGHT", "ig", eTextComparison::CurrentCultureIgnoreCase));
    // An e followed by a combining accent equals é by culture, but not when compared code by code.
    EXPECT_TRUE(Unicode::Contains("cafe\u0301", "é", eTextComparison::InvariantCulture));
    EXPECT_FALSE(Unicode::Contains("cafe\u0301", "é", eTextComparison::Ordinal));
}

TEST_F(TextFormats, XmlIsEditedByNamespaceAndOtherwiseLeftAsItWas)
{
    const auto document = [](const std::string& i_Value) {
        return "<?xml version=\"1.0\"?>\n<app xmlns:n=\"urn:x\">\n  <!-- keys -->\n  <data n:name=\"other\"/>\n"
               "  <data n:name=\"x:key\" n:value=\"" +
               i_Value + "\"/>\n</app>\n";
    };
    XmlDocument xml;
    ASSERT_TRUE(xml.Parse(document("old")));
    // The prefix is only a name for the namespace: x finds what the document writes with n.
    xml.BindPrefix("x", "urn:x");

    XmlElement data = xml.Select("descendant::data[@x:name='x:key']");
    EXPECT_EQ(data.Attribute("value", "urn:x"), "old");
    // Without the namespace there is no such attribute.
    EXPECT_FALSE(data.Attribute("value"));
    EXPECT_TRUE(data.SetAttribute("value", "a&b", "urn:x"));
    // Apart from the value, now escaped, the comment, the spacing and the other element must come
    // back unchanged.
    EXPECT_EQ(xml.ToString(), document("a&amp;b"));
    EXPECT_FALSE(xml.Select("descendant::data[@x:size]"));
}
