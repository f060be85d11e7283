/*
 * Spawns rectangles from JSON on a test canvas of 1000 by 1000 and compares where they end up on
 * screen. Coordinates start at the bottom left and y grows upwards, so a column that fills from
 * the top counts down from 1000. After a change to the scene or the screen, Step() lets the
 * layouts run before the next look.
 */
#include "engine/core/Allocations.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiTest.h"

using Layout = UiTest;

TEST_F(Layout, AnchorsPlaceARectangleInItsParent)
{
    // With only a Size, a rectangle sits in the middle: (1000 - 100) / 2 + 10 = 460. In a
    // stretched direction the size is added to the parent's, so -20 gives 980. Two anchor numbers
    // are a point, four are the lower left and upper right corners. The last case turns 100 by 50
    // about a pivot on the left edge, so half of its 50 lies off screen.
    const std::pair<std::string_view, Rect> cases[] = {
        {R"({})", {0, 0, 1000, 1000}},
        {R"({"Size": 100, "Position": [10, 20]})", {460, 470, 100, 100}},
        {R"({"Size": [0, 100], "Margin": 10})", {10, 450, 980, 100}},
        {R"({"Anchor": "TopRight", "Size": [200, 100], "Margin": 30})", {770, 870, 200, 100}},
        {R"({"Anchor": "BottomStretch", "Size": [-20, 100], "Position": [0, 5]})", {10, 5, 980, 100}},
        {R"({"Anchor": [0.25, 0.75], "Size": 100})", {200, 700, 100, 100}},
        {R"({"Anchor": [0.5, 0, 1, 0.25]})", {500, 0, 500, 250}},
        {R"({"Anchor": "Left", "Pivot": 0.5, "Size": [100, 50], "Rotation": [0, 0, 90]})", {-25, 450, 50, 100}},
    };
    for (const auto& [json, want] : cases)
    {
        SceneObject* canvas = SpawnCanvas(fmt::format(R"({{"Name": "It", "RectTransform": {}}})", json));
        EXPECT_THAT(OnScreen("It"), IsRect(want.x, want.y, want.width, want.height)) << json;
        DestroyNow(canvas);
    }
}

TEST_F(Layout, WorldPositionAnchoredPositionAndOffsetsAgree)
{
    SpawnCanvas(R"({"Name": "It", "RectTransform": {"Anchor": "BottomLeft", "Size": 100}}, {"Name": "Panel"})");
    RectTransform& rect = Get<RectTransform>("It");
    rect.SetPosition({300, 400, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(300, 400));

    RectTransform& panel = Get<RectTransform>("Panel");
    panel.SetAnchorMax({1.0f, 0.9f});
    panel.SetOffsetMin({0, 50});
    EXPECT_THAT(OnScreen("Panel"), IsRect(0, 50, 1000, 850));

    rect.SetParent(&panel);
    EXPECT_THAT(OnScreen("It"), IsRect(300, 400, 100, 100));
    // Moving under the panel keeps the place on screen, but the anchor is now the panel's lower
    // left corner at y = 50, so 400 becomes 350.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(300, 350));
    EXPECT_THAT(RectTransform::Of(*Instantiate(rect.GetSceneObject(), &panel))->ScreenRect(),
                IsRect(300, 400, 100, 100));
}

TEST_F(Layout, TheScalerFollowsTheScreen)
{
    SceneObject* root = Spawn(R"({"RectTransform": {}, "Canvas": {}, "CanvasScaler": {}})");
    const auto sizeAt = [&](Vector2Int i_Screen) {
        Screen::SetSize(i_Screen);
        Step();
        return glm::round(RectTransform::Of(*root)->Size());
    };
    // The smaller of the two scales against 1080 by 1920 wins: 540 / 1080 = 0.5 here, and 1024 /
    // 1920 = 0.533 on the wider screen next. A match of 0.5 takes the geometric mean: scales of 4
    // and 1 give 2, not 2.5.
    EXPECT_EQ(sizeAt({540, 1200}), Vector2(1080, 2400));
    EXPECT_EQ(sizeAt({768, 1024}), Vector2(1440, 1920));
    root->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    EXPECT_EQ(sizeAt({4320, 1920}), Vector2(2160, 960));
    EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
}

TEST_F(Layout, ARowSharesItsSpareRoomAndSkipsWhatIsInactive)
{
    SpawnCanvas(
        R"({"RectTransform": {"Anchor": "BottomStretch", "Size": [0, 200]}, "RowLayout": {"Spacing": 10, "Padding": 20},
        "Children": [{"Name": "A", "RectTransform": {"Size": 40}}, {"Name": "B"}, {"Name": "C", "LayoutElement": {"Weight": 2}},
                     {"Name": "Back", "LayoutElement": {"Ignore": true}}]})");
    EXPECT_THAT(OnScreen("A"), IsRect(20, 80, 40, 40));
    // Padding takes 40, two gaps 20 and A 40, which leaves 900 of the 1000. B has weight 1 and
    // gets 300, C has weight 2 and gets 600. Back is ignored, so it takes neither room nor a gap.
    EXPECT_THAT(OnScreen("B"), IsRect(70, 20, 300, 160));
    EXPECT_THAT(OnScreen("C"), IsRect(380, 20, 600, 160));
    EXPECT_THAT(OnScreen("Back"), IsRect(0, 0, 1000, 200));

    Scene::FindObject("B")->SetActive(false);
    Scene::FindObject("C")->SetActive(false);
    Step();
    EXPECT_THAT(OnScreen("A"), IsRect(480, 80, 40, 40));
}

TEST_F(Layout, NestedFittingLayoutsSettleInOneFrame)
{
    SpawnCanvas(R"({"Name": "Column", "ColumnLayout": {"Fit": true, "Spacing": 10}, "Children": [
        {"GridLayout": {"CellSize": [400, 100], "Spacing": 20, "Fit": true}, "Children": [{}, {"Name": "Second"}, {"Name": "Third"}]},
        {"Name": "Label", "Text": {"Text": "a\nb", "Size": 40, "LineSpacing": 1.5, "Fit": "Height"}}]})");
    // Two cells and a gap are 820 wide, so the rows start at 90 and Second at 90 + 420. The grid
    // is 220 high and the label 40 + 40 * 1.5 = 100; with the gap of 10 the column comes to 330,
    // hung from the top.
    EXPECT_THAT(OnScreen("Second"), IsRect(510, 900, 400, 100));
    EXPECT_THAT(OnScreen("Third"), IsRect(90, 780, 400, 100));
    EXPECT_THAT(OnScreen("Label"), IsRect(0, 670, 1000, 100));
    EXPECT_THAT(OnScreen("Column"), IsRect(0, 670, 1000, 330));
}

TEST_F(Layout, APanelShownForTheFirstTimeJoinsItsRectWithoutAllocating)
{
    // The first panel warms the lists that every panel shares.
    SpawnCanvas(R"({"Name": "First", "Active": false, "Image": {}, "CanvasGroup": {}, "Button": {}},
                   {"Name": "Popup", "Active": false, "Image": {}, "CanvasGroup": {}, "Button": {}})");
    Scene::FindObject("First")->SetActive(true);
    Step();
    SceneObject* popup = Scene::FindObject("Popup");

    const uint64_t before = AllocationCount();
    popup->SetActive(true);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(Get<RectTransform>("Popup").Elements().size(), 3u);
}

TEST_F(Layout, APanelThatOutgrowsItsShareOfTheHeightShrinksWholeAboutItsPivot)
{
    // The share is 600 of the 1000. In the second case 500 remain above the pivot for 800 of rows,
    // a scale of 0.625 that also narrows the width to 625. In the third, 200 remain for an upper
    // half of 400, so the scale is 0.5.
    const struct
    {
        const char* Pivot;
        int Height; ///< Where its pivot stands.
        int Rows;   ///< Of 100 each.
        Rect Expected;
    } cases[] = {
        {"[0.5, 0]", 100, 3, {0, 100, 1000, 300}},     // Its top at 400, under the share's 600.
        {"[0.5, 0]", 100, 8, {187.5f, 100, 625, 500}}, // 800 would end at 900.
        {"[0.5, 0.5]", 400, 8, {250, 200, 500, 400}},  // About its middle: its upper half from 400 to 600.
        {"[0.5, 1]", 100, 8, {0, -700, 1000, 800}},    // Shrinking would never lower its top.
    };
    for (const auto& each : cases)
    {
        std::string rows;
        for (int row = 0; row < each.Rows; ++row)
            rows += R"({"RectTransform": {"Size": [0, 100]}},)";
        // Drops the comma after the last row, so each case needs at least one row.
        rows.pop_back();
        SceneObject* canvas = SpawnCanvas(fmt::format(
            R"({{"Name": "Panel", "RectTransform": {{"Anchor": [0, 0, 1, 0], "Pivot": {}, "Position": [0, {}]}},
                 "ColumnLayout": {{"Fit": true}}, "ShrinkToFit": {{"m_MostShare": 0.6}}, "Children": [{}]}})",
            each.Pivot, each.Height, rows));
        const Rect& expected = each.Expected;
        EXPECT_THAT(OnScreen("Panel"), IsRect(expected.x, expected.y, expected.width, expected.height))
            << each.Pivot << ", " << each.Rows << " rows";
        Destroy(canvas);
        Step();
    }
}
