/*
 * Checks how SafeArea turns the screen's insets into the anchors of its rectangle, and when it
 * uses a simulated phone instead. The first tests spawn single panels from JSON and read them
 * directly. The last two start the whole game on a device with a notch and measure its real
 * controls against the notch and the banner. Heights count upwards from the bottom of the screen
 * throughout.
 */
#include "menus/safearea/SafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/services/IAdService.h"
#include "engine/ui/RectTransform.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/screens/TMenuScreen.h"
#include "services/ads/AdsManager.h"
#include "support/SavedGameTest.h"

#include <gmock/gmock.h>

namespace
{
class SafeAreaTest : public WorldTest
{
protected:
    SceneObject* Panel(std::string_view i_Fields)
    {
        // Doubled braces are literal ones in fmt, so i_Fields lands inside the SafeArea object and
        // must be a list of JSON members or empty.
        return Spawn(fmt::format(R"({{"RectTransform": {{}}, "SafeArea": {{{}}}}})", i_Fields));
    }
};

using SafeAreaInGame = SavedGameTest;
}

// The insets are left, bottom, right and top, and the anchors are the lower and then the upper
// corner. Upright, 100 of 2000 gives 0.05 and 200 gives 1 - 0.1 = 0.9. On its side only the width
// is conformed by default: 20 of 2000 gives 0.01 and 40 gives 0.98.
TEST_F(SafeAreaTest, KeepsClearOfTheSidesThatItIsToldTo)
{
    const struct
    {
        Vector2Int Size;
        const char* Fields;
        Vector4 Anchors;
    } cases[] = {
        {{1000, 2000}, "", {0.0f, 0.05f, 1.0f, 0.9f}},
        {{1000, 2000}, R"("m_SafeAreaType": "OnlyTop")", {0.0f, 0.0f, 1.0f, 0.9f}},
        {{1000, 2000}, R"("OnlyTop": true)", {0.0f, 0.0f, 1.0f, 0.9f}},
        {{1000, 2000}, R"("m_SafeAreaType": "OnlyBottom")", {0.0f, 0.05f, 1.0f, 1.0f}},
        {{1000, 2000}, R"("m_SafeAreaType": "None")", {0.0f, 0.0f, 1.0f, 1.0f}},
        {{1000, 2000}, R"("ConformX": true, "ConformY": false)", {0.02f, 0.0f, 0.96f, 1.0f}},
        {{2000, 1000}, "", {0.01f, 0.0f, 0.98f, 1.0f}},
        {{2000, 1000}, R"("m_LandscapeMode": {"IsWork": false})", {0.0f, 0.1f, 1.0f, 0.8f}},
    };
    for (const auto& each : cases)
    {
        Screen::SetSize(each.Size);
        Screen::SetSafeInsets({20.0f, 100.0f, 40.0f, 200.0f});
        const Anchors anchors = RectTransform::Of(*Panel(each.Fields))->GetAnchors();
        // The distance over all four numbers lets one tolerance cover both corners.
        EXPECT_LT(glm::distance(Vector4(anchors.Min, anchors.Max), each.Anchors), 1e-5f) << each.Fields;
    }
}

TEST_F(SafeAreaTest, OnlyAToolSimulatesAPhone)
{
    for (const bool isEditing : {false, true})
    {
        m_Options.IsEditing = isEditing;
        Restart();
        Screen::SetSize(SafeArea::IphoneX);
        // The phone is chosen only after the panel exists, so GetSafeArea has to look at the
        // choice when it is called.
        const SafeArea* area = Panel(R"("Version": "Version2")")->GetComponent<SafeArea>();
        *SafeArea::Sim = SafeArea::SimDevice::iPhoneX;
        EXPECT_NEAR(area->GetSafeArea().y, isEditing ? 157.0f : 0.0f, 0.01f);
    }
}

TEST_F(SafeAreaTest, ATableOfAnUnknownVersionSimulatesNothing)
{
    m_Options.IsEditing = true;
    Restart();
    Screen::SetSize(SafeArea::IphoneX);
    Screen::SetSafeInsets({0.0f, 30.0f, 0.0f, 60.0f});
    *SafeArea::Sim = SafeArea::SimDevice::iPhoneX;
    const SafeArea* area = Panel(R"("Version": 7)")->GetComponent<SafeArea>();
    // 30 is the real bottom inset: with no table for version 7 the area falls back to the screen's
    // own, and the error is logged.
    EXPECT_NEAR(area->GetSafeArea().y, 30.0f, 0.01f);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Didn't find correct Safe Area version.")));
}

TEST_F(SafeAreaTest, TheScreenSizePicksTheSimulatedPhone)
{
    Panel("");
    RavixSDK::GameManagerBase::OnScreenChanged.Raise(1792, 828);
    EXPECT_EQ(SafeArea::CurrentSimulateDevice(), "Simulate Device: iPhoneXsMax");
    // No simulated phone has this size, so the earlier choice must be cleared and not kept.
    RavixSDK::GameManagerBase::OnScreenChanged.Raise(1920, 1080);
    EXPECT_EQ(*SafeArea::Sim, SafeArea::SimDevice::None);
}

TEST_F(SafeAreaTest, WithoutARectangleItSaysSoAndGoes)
{
    // A handle turns false when its object is destroyed, which shows here after one step.
    const Handle<SceneObject> object = Spawn(R"({"SafeArea": {}})");
    Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SafeAreaInGame, TheMenuKeepsClearOfTheNotchAndTheBanner)
{
    m_Device.Notch = 60;
    StartGame({{"HighScoreLevel", 5}});
    const auto rectOf = [](std::string_view i_Path) { return RectTransform::Of(*UiProbe::Find(i_Path))->ScreenRect(); };
    ASSERT_TRUE(Play("until screen Ad Banner\n wait 0.1"));
    const IAdService& ads = IAdService::Get();
    // The banner's height is in dp, so the density turns it into pixels; the slot must rest on the
    // strip's upper edge.
    EXPECT_NEAR(rectOf("Home Slot").y, ads.AdaptiveBannerHeight() * ads.ScreenDensity(), 0.5f);
    EXPECT_LT(rectOf("Settings Button").YMax(), 900.0f);

    RavixSDK::AdsManager::Instance()->HideBanner();
    // Read with no frame in between, so hiding the banner must give the space back at once.
    EXPECT_NEAR(rectOf("Home Slot").y, 0.0f, 0.5f);
}

TEST_F(SafeAreaInGame, AtTheExtremesThatTheOptionsTakeEveryControlStaysInTheSafeAreaAndWithinReach)
{
    const struct
    {
        Vector2Int Size;
        std::optional<float> Dpi;
        int Notch;
    } cases[] = {{{400, 900}, std::nullopt, 500},
                 {{1080, 1920}, 2000.0f, 0},
                 {{400, 900}, 2000.0f, 500},
                 {{768, 1024}, 2000.0f, 500},
                 {{16, 540}, 2000.0f, 500}};
    for (const auto& each : cases)
    {
        m_Device.Size = each.Size;
        m_Device.Dpi = each.Dpi;
        m_Device.Notch = each.Notch;
        const std::string device =
            fmt::format("{}x{}, {} dpi, a notch of {}", each.Size.x, each.Size.y, each.Dpi.value_or(0.0f), each.Notch);
        StartGame({{"IsVideoTutorialActiveTutorial", 1}});
        ASSERT_TRUE(Play("campaign 2\nuntil screen Ad Banner\nwait 0.2")) << device;

        const float banner = RectTransform::Of(*UiProbe::Find("Ad Banner/Strip"))->ScreenRect().height;
        // A tenth of the safe height at most: if a notch of 500 leaves 400 of 900 pixels, the
        // strip may take 40, plus half a pixel for rounding.
        EXPECT_LE(banner, 0.1f * Screen::SafeArea().height + 0.5f) << device;
        // Within half a pixel, for rounding.
        const Rect reach = Rect::FromMinMax(Screen::SafeArea().Min() + Vector2(0.0f, banner), Screen::SafeArea().Max())
                               .Expanded(Vector2(0.5f));
        int controls = 0;
        for (const SceneObject* control : UiProbe::Tappables())
        {
            // Controls outside a menu screen, such as an advert's own, are not the menus' to
            // place.
            if (control->GetComponentInParent<RavixSDK::TMenuScreen>() == nullptr)
                continue;
            ++controls;
            const Rect rect = RectTransform::Of(*control)->ScreenRect();
            // Only the height is compared with the reach; sideways it is enough that the control
            // still has a point that takes a tap.
            EXPECT_TRUE(rect.y >= reach.y && rect.YMax() <= reach.YMax() && UiProbe::TapPoint(*control))
                << control->Name() << " on " << device << " " << rect.y << ".." << rect.YMax() << " in " << reach.y
                << ".." << reach.YMax();
        }
        // Keeps the loop from passing because it found hardly anything to check.
        EXPECT_GE(controls, 5) << device;
    }
}
