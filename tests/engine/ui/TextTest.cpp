#include "engine/ui/Text.h"

#include "engine/core/text/Unicode.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

using Texts = UiTest;

TEST_F(Texts, TagsNestAndMalformedOnesStayAsText)
{
    RichText text;
    text.Parse("a<color=#FF0000>b<b><color=White>c</color>d</b></color></b>e<i>1<2<color=nope>", true);
    EXPECT_EQ(Unicode::Encode(text.Characters), "abcde<i>1<2<color=nope>");
    std::string styles;
    for (const CharacterStyle& style : std::span(text.Styles).first(5))
        styles += (style.Tint ? ToHex(*style.Tint) : "-") + (style.IsBold ? "b " : " ");
    EXPECT_EQ(styles, "- #FF0000 #FFFFFFb #FF0000b - ");
}

TEST_F(Texts, LinesBreakBetweenWordsAndSplitOnlyWhatCannotFit)
{
    const auto lineStarts = [](std::string_view i_Text, float i_Ems) {
        TextLayout layout;
        layout.Shape(i_Text, true, *Font::Default(), 0.0f);
        layout.Wrap(i_Ems);
        std::vector<int> starts;
        for (const TextLine& line : layout.Lines())
            starts.push_back(line.First);
        return starts;
    };
    EXPECT_EQ(lineStarts("", 5), (std::vector{0}));
    EXPECT_EQ(lineStarts("one one   one", 5), (std::vector{0, 10}));
    EXPECT_EQ(lineStarts("one\n\none", 50), (std::vector{0, 4, 5}));
    EXPECT_EQ(lineStarts("one", 0.01f), (std::vector{0, 1, 2}));
}

TEST_F(Texts, EveryScriptFindsAFaceAndKeepsItsOrder)
{
    TextLayout layout;
    layout.Shape("é Жж ﺎﺒﺣﺮﻣ םולש ยินดี स्वागत", true, *Font::Default(), 0.0f);
    EXPECT_TRUE(std::ranges::is_sorted(layout.Glyphs(), {}, &ShapedGlyph::Character));
    EXPECT_EQ(std::ranges::count(layout.Glyphs(), 0u, &ShapedGlyph::Index), 0);
}

TEST_F(Texts, ShrinksToFitWithinItsLimits)
{
    SpawnCanvas(
        R"({"Name": "It", "RectTransform": {"Size": [300, 70]}, "Text": {"Text": "OK", "Size": 60, "MinSize": 20}})");
    Text& text = Get<Text>("It");
    EXPECT_EQ(text.FittedFontSize(), 60);
    text.SetText("UNBREAKABLE");
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_NEAR(text.CaretRect(11).x - text.CaretRect(0).x, 297, 3);
    text.SetText(std::string(200, 'W'));
    EXPECT_EQ(text.FittedFontSize(), 20);
}

TEST_F(Texts, AMissingFontIsReportedOnceAndAFallbackStandsIn)
{
    SpawnCanvas(
        R"({"Name": "It", "Text": {"Text": "Hello", "Fit": "Both", "Font": {"$type": "Font", "File": "Gone.ttf"}}})");
    EXPECT_GT(OnScreen("It").width, 80);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Gone.ttf")));
}
