/*
 * Follows text from markup to glyphs: tags are parsed into characters with styles, a layout shapes
 * and wraps them, and a Text component picks a size that fits its rectangle. The component tests
 * spawn a canvas and read the result back after a frame, while the layout tests call the layout
 * directly. The distance field test needs no world and compares the generator with a slow,
 * exhaustive calculation of the same values.
 */
#include "engine/ui/Text.h"

#include "engine/core/text/Unicode.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/text/DistanceField.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

using Texts = UiTest;

TEST_F(Texts, TagsNestAndMalformedOnesStayAsText)
{
    RichText text;
    text.Parse("a<color=#FF0000>b<b><color=White>c</color>d</b></color></b>e<i>1<2<color=nope>", true);
    // The surplus closing tag vanishes, whereas the unknown tag, the lone bracket and the colour
    // that can't be read remain as plain characters.
    EXPECT_EQ(Unicode::Encode(text.Characters), "abcde<i>1<2<color=nope>");
    std::string styles;
    for (const CharacterStyle& style : std::span(text.Styles).first(5))
        styles += (style.Tint ? ToHex(*style.Tint) : "-") + (style.IsBold ? "b " : " ");
    // One entry for each of a to e. The d shows the nesting: closing white returns to the red
    // around it, not to no colour, and bold stays on.
    EXPECT_EQ(styles, "- #FF0000 #FFFFFFb #FF0000b - ");
}

TEST_F(Texts, LinesBreakBetweenWordsAndSplitOnlyWhatCannotFit)
{
    // Gives the index of the first character of each line for a width in ems, which makes a wrong
    // break show up as a wrong number.
    const auto lineStarts = [](std::string_view i_Text, float i_Ems) {
        TextLayout layout;
        layout.Shape(i_Text, true, *Font::Default(), 0.0f);
        layout.Wrap(i_Ems);
        std::vector<int> starts;
        for (const TextLine& line : layout.Lines())
            starts.push_back(line.First);
        return starts;
    };
    // Even empty text has one line, so there is always a place for a caret.
    EXPECT_EQ(lineStarts("", 5), (std::vector{0}));
    // The three spaces, 7 to 9, stay with the first line and the next one starts at the word.
    EXPECT_EQ(lineStarts("one one   one", 5), (std::vector{0, 10}));
    // The line breaks are characters 3 and 4; the second one makes up an empty line of its own.
    EXPECT_EQ(lineStarts("one\n\none", 50), (std::vector{0, 4, 5}));
    // No letter fits this width. Each line must still take one, or the wrapping would get nowhere.
    EXPECT_EQ(lineStarts("one", 0.01f), (std::vector{0, 1, 2}));
}

TEST_F(Texts, EveryScriptFindsAFaceAndKeepsItsOrder)
{
    TextLayout layout;
    layout.Shape("é Жж ﺎﺒﺣﺮﻣ םולש ยินดี स्वागत", true, *Font::Default(), 0.0f);
    // Several glyphs may share a character, so equal neighbours are fine, but none may step back,
    // not even in the right-to-left words.
    EXPECT_TRUE(std::ranges::is_sorted(layout.Glyphs(), {}, &ShapedGlyph::Character));
    // By convention glyph 0 of a font stands for a missing character.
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
    // The distance between the first and last caret is the width of the word. It has to come close
    // to the box's 300 without passing it, so the size found is nearly the largest that fits.
    EXPECT_NEAR(text.CaretRect(11).x - text.CaretRect(0).x, 297, 3);
    // This can't fit at any permitted size, so the shrinking has to stop at MinSize.
    text.SetText(std::string(200, 'W'));
    EXPECT_EQ(text.FittedFontSize(), 20);
}

TEST_F(Texts, AMissingFontIsReportedOnceAndAFallbackStandsIn)
{
    SpawnCanvas(
        R"({"Name": "It", "Text": {"Text": "Hello", "Fit": "Both", "Font": {"$type": "Font", "File": "Gone.ttf"}}})");
    // The rectangle is fitted to its text, so this width shows that real glyphs were measured in
    // place of the missing font's.
    EXPECT_GT(OnScreen("It").width, 80);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Gone.ttf")));
}

TEST(DistanceField, IsTheExactDistanceToTheEdgeWithMarginsAndLinesAllInOrOut)
{
    // A ring with a soft rim, off the middle, in a margin; a bar all across, so that some rows are all inside.
    constexpr int Width = 48, Height = 40;
    std::vector<uint8_t> coverage(Width * Height, 0);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
        {
            const float distance = std::hypot(float(x) - 20.3f, float(y) - 17.6f);
            // Solid between the radii 4 and 11 and fading over one pixel at either rim: coverage
            // is 1 at a distance of 10.5, a half at 11 and 0 at 11.5.
            const float ring = std::clamp(std::min(11.0f - distance, distance - 4.0f) + 0.5f, 0.0f, 1.0f);
            coverage[y * Width + x] = uint8_t(std::lround((y >= 32 && y < 36 ? 1.0f : ring) * 255.0f));
        }
    constexpr float Spread = 5.0f;
    // The field has half the width and height of the coverage, so one of its pixels stands for
    // four.
    const std::vector<uint8_t> field = MakeDistanceField(coverage, Width, Height, Spread);

    // Every pixel against every other: the squared distance to the nearest one that is partly in (or out), plus how far
    // from its centre that pixel's edge passes.
    const auto nearest = [&](int i_X, int i_Y, bool i_In) {
        float best = 1e12f;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
            {
                const uint8_t value = coverage[y * Width + x];
                // How far the edge lies from the pixel's centre, judged by coverage: 0.5 for an
                // empty pixel, 0 for a half covered one and -0.5 for a full one.
                const float offset = 0.5f - float(value) / 255.0f;
                // A partly covered pixel passes both ways, as it is an edge seen from either side.
                if (i_In ? value == 0 : value == 255)
                    continue;
                // Counts only if the centre is on the wrong side of the edge. Looking for the
                // inside, a pixel covered by a quarter has its edge 0.25 beyond its centre and
                // adds 0.0625; one covered by three quarters adds nothing.
                const float own = (i_In ? offset > 0.0f : offset < 0.0f) ? offset * offset : 0.0f;
                best = std::min(best, float((x - i_X) * (x - i_X) + (y - i_Y) * (y - i_Y)) + own);
            }
        return best;
    };
    int differing = 0;
    for (int y = 0; y < Height / 2; ++y)
        for (int x = 0; x < Width / 2; ++x)
        {
            float sum = 0.0f;
            // Distance to the outside less distance to the inside, so the sum is positive within
            // the shape and negative beyond it.
            for (const auto& [dx, dy] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 1}})
                sum += std::sqrt(nearest(2 * x + dx, 2 * y + dy, false)) -
                       std::sqrt(nearest(2 * x + dx, 2 * y + dy, true));
            // Dividing by 8 averages the four pixels and halves the result into pixels of the
            // smaller field. Four pixels 2 deep inside add up to 8, which gives 0.5 + 0.5 * 1 / 5
            // = 0.6 and a value of 153.
            const int expected = int(std::lround(std::clamp(0.5f + 0.5f * sum / 8.0f / Spread, 0.0f, 1.0f) * 255.0f));
            const int made = field[y * (Width / 2) + x];
            EXPECT_NEAR(made, expected, 1) << x << ", " << y;
            differing += made != expected;
        }
    // Rounding may put a value off by one, but only in 4 of the 480 pixels; more would point to a
    // systematic error.
    EXPECT_LE(differing, 4) << "of " << Width * Height / 4;
}
