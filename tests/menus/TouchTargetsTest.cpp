/*
 * Walks through the game at three screen shapes and lists controls too small for a thumb, texts
 * too small to read, and lessons that cover the control they point at. The walk is a table of
 * stops, each with a script that brings the game there; TooSmall and CoveredByLessons then measure
 * what is on the screen. Sizes are compared in dp, so the device's dpi, set from PhoneDpi before
 * each walk, decides every result. Findings are gathered over a whole walk and reported together.
 */
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/HighlightMask.h"
#include "support/SavedGameTest.h"

namespace
{
/// A thumb needs this much on each side, and an eye this large an em, in pixels of a 160th of an inch.
constexpr float SmallestTarget = 48.0f;
// Compared with the font size after fitting, not with the size that the layout asks for.
constexpr float SmallestText = 12.0f;

/// The layout's 1080 by 1920 on a phone of 480 dpi, the densest that is common at that size, where a dp is the
/// fewest units of the layout.
float PhoneDpi(const Vector2Int& i_Size)
{
    // The tighter side decides: 540 by 1260 gives min(0.5, 0.66) and so 240 dpi. The other two
    // shapes of the walk come to 240 as well.
    return 480.0f * std::min(i_Size.x / 1080.0f, i_Size.y / 1920.0f);
}

/// Screen pixels to the local unit of a rectangle, upwards, with its scales and its canvas's.
float PixelsPerUnit(const RectTransform& i_Rect)
{
    // Measuring a transformed unit step takes in every scale on the way to the screen, and a
    // rotation does not change its length.
    return glm::distance(i_Rect.LocalToScreen({0.0f, 0.0f}), i_Rect.LocalToScreen({0.0f, 1.0f}));
}

bool IsOnScreen(const Rect& i_Rect)
{
    const Rect screen = Rect::FromMinMax({0.0f, 0.0f}, Screen::Size());
    // More than one pixel must lie inside, so a rectangle that merely touches an edge, as a
    // neighbouring page does, is not counted.
    return i_Rect.XMax() > screen.x + 1.0f && i_Rect.x < screen.XMax() - 1.0f && i_Rect.YMax() > screen.y + 1.0f &&
           i_Rect.y < screen.YMax() - 1.0f;
}

/// The game's own, and not the adverts that its services lay over it.
bool IsGames(const SceneObject& i_Object)
{
    return i_Object.Path().starts_with("Main/");
}

/// The controls that a finger can reach, and the texts that show, where they are too small for it.
std::vector<std::string> TooSmall(std::string_view i_Stop)
{
    // At 240 dpi this is 1.5, so the smallest target is 72 pixels, or 144 units of a layout that
    // is shown at half its size.
    const float pixelsPerDp = Screen::Dpi() / 160.0f;
    std::vector<std::string> found;
    for (const SceneObject* control : UiProbe::Tappables())
    {
        const Vector2 size = RectTransform::Of(*control)->ScreenRect().Size() / pixelsPerDp;
        // The shorter side decides, so a long but flat button is reported too.
        if (IsGames(*control) && std::min(size.x, size.y) < SmallestTarget)
            found.push_back(fmt::format("{}: {} is {:.0f}x{:.0f} dp", i_Stop, control->Path(), size.x, size.y));
    }
    for (const Canvas* canvas : Scene::FindAll<Canvas>())
    {
        if (!canvas->IsRoot() || !IsGames(*canvas->GetSceneObject()))
            continue;
        WalkCanvas(*canvas, [&](const RectTransform& i_Rect, const UiState& i_State) {
            Text* text = i_Rect.GetSceneObject()->GetComponent<Text>();
            // Skips what nobody can read at any size: texts that are switched off, nearly
            // transparent, blank or off the screen. The alphas multiply, so 0.5 from the parents
            // and 0.3 of its own make 0.15, which is below the limit.
            if (!text || !text->IsActiveAndEnabled() || i_State.Alpha * text->GetColor().a < 0.2f ||
                text->GetText().find_first_not_of(" \n") == std::string::npos || !IsOnScreen(i_Rect.ScreenRect()))
                return true;
            // Font size in layout units, to pixels, to dp: 30 units at 0.5 pixels each and 1.5
            // pixels to a dp are 10 dp and too small, while 36 units give exactly 12 and pass.
            const float em = text->FittedFontSize() * PixelsPerUnit(i_Rect) / pixelsPerDp;
            if (em < SmallestText)
                found.push_back(fmt::format("{}: {} \"{}\" is {:.1f} dp", i_Stop, i_Rect.GetSceneObject()->Path(),
                                            text->GetText().substr(0, 24), em));
            return true;
        });
    }
    return found;
}

/// The lessons whose bubble lies over the control that they point at.
std::vector<std::string> CoveredByLessons(std::string_view i_Stop)
{
    std::vector<std::string> found;
    for (const HighlightMask* mask : Scene::FindAll<HighlightMask>())
    {
        // The bubble is looked up by name beside the mask, under the same parent; a lesson without
        // one, or without a target, has nothing to cover.
        const SceneObject* hint = mask->GetSceneObject()->Parent()->FindChild("Hint");
        if (!mask->Target() || !hint || !hint->IsActiveInHierarchy())
            continue;
        // Any overlap of the two rectangles counts, even if the bubble hides only a corner of the
        // control.
        if (RectTransform::Of(*hint)->ScreenRect().Overlaps(mask->Target()->ScreenRect()))
            found.push_back(
                fmt::format("{}: {} covers {}", i_Stop, hint->Path(), mask->Target()->GetSceneObject()->Path()));
    }
    return found;
}

class TouchTargetsTest : public SavedGameTest
{
protected:
    /// A new player, with nothing saved.
    void StartAfresh()
    {
        m_Options.DataFolder.clear();
        Relaunch();
    }
};
}

// Each script goes on from where the one before it ended, so a stop cannot be moved or removed
// without changing its neighbours. Only a stop with a save of its own can follow anything.
TEST_F(TouchTargetsTest, EveryControlTakesAThumbEveryTextReadsAndNoLessonHidesItsControlAtEachShape)
{
    // From a fresh save through the first levels' windows and lessons, then every menu, shop and end of a fight.
    const struct
    {
        const char* Stop;
        std::optional<StoreValues>
            Save; ///< Starts again from this save, or a new player's if empty; unset, play goes on.
        // In the rows below, {} leaves Save unset and play goes on, while StoreValues{} sets it to
        // an empty save, which means a new player. Swapping the two would restart the game in
        // mid-walk.
        const char* Script;
    } walk[] = {
        {"the consent", StoreValues{}, "until tappable Accept Button\n wait 1"},
        {"the first menu", {}, "tap Accept Button\n until tappable Play Button\n wait 1.5"},
        {"the first video", {}, "tap Play Button\n until tappable Next Button\n wait 1"},
        {"the last video", {}, "tap Next Button\n tap Next Button\n tap Next Button\n tap Next Button\n wait 1"},
        {"the first fight", {}, "tap Start Button\n until closed Screen_VideoTutorial\n wait 1"},
        {"the first win", {}, "fight skilled\n until tappable Claim Button\n wait 4"},
        {"the card's reveal", {}, "tap No Thanks Button\n until tappable Collect Button\n wait 2"},
        {"the card lesson",
         {},
         "tap Collect Button\n until tappable Card Slot\n until closed Screen_Transition\n wait 1"},
        {"the card to tap", {}, "tap Card Slot\n until tappable Grid/Tile 5\n wait 1"},
        {"the card's preview", {}, "tap Grid/Tile 5\n wait 1"},
        {"the card to add", {}, "until tappable Action Button/Root\n wait 1"},
        {"the slot to fill", {}, "tap Action Button/Root\n until tappable Slot 3\n wait 1"},
        {"the deck's preview", {}, "tap Slot 3\n wait 1"},
        {"the deck to close", {}, "until tappable Close Button\n wait 3"},
        {"the shop to close", {}, "tap Close Button\n until tappable Home Slot\n wait 1"},
        {"the stage lesson", {}, "tap Home Slot\n until screen Screen_TutorialStageSelect\n wait 1"},
        {"the weapon's reveal",
         {},
         "tap Stage 1\n fight skilled\n until tappable No Thanks Button\n tap No Thanks Button\n "
         "until tappable Collect Button\n wait 2"},
        {"an interstitial", {}, "tap Collect Button\n until screen Ad\n wait 1"},
        {"the weapon lesson",
         {},
         "until closed Ad\n until screen Screen_WeaponShopTutorial\n until closed "
         "Screen_Transition\n wait 1"},
        {"the weapon to tap", {}, "tap Weapon Slot\n until tappable Grid/Tile 2\n wait 1"},
        {"the info to open", {}, "tap Grid/Tile 2\n until tappable Info Button\n wait 1"},
        {"the weapon's preview", {}, "tap Info Button\n wait 1"},
        {"the weapon to equip", {}, "until screen Equip Step\n wait 1"},
        {"the rating",
         {},
         "tap Action Button/Root\n until tappable Home Slot\n tap Home Slot\n until tappable Stage 1\n "
         "tap Stage 1\n until screen Screen_MatchMaking\n wait 1\n fight skilled\n "
         "until tappable Maybe Later Button\n wait 1"},
        {"the menu", StoreValues{{"HighScoreLevel", 5}, {"Coin", 5000}}, "wait 1"},
        {"the name being edited", {}, "tap PlayerProfile\n wait 0.5"},
        {"the settings", {}, "tap Settings Button\n wait 1"},
        {"the weapon shop", {}, "tap Close Button\n until closed Screen_Settings\n tap Weapon Slot\n wait 1"},
        {"the weapon info", {}, "tap Info Button\n wait 1"},
        {"the skin shop", {}, "tap Close Button\n wait 1\n tap Skin Slot\n wait 1"},
        {"the card shop", {}, "tap Card Slot\n wait 1"},
        {"the card info", {}, "tap Grid/Tile 2\n wait 1"},
        {"the deck", {}, "tap Close Button\n wait 1\n tap Deck Button\n wait 1"},
        {"the stages", {}, "tap Close Button\n wait 1\n tap Home Slot\n wait 1"},
        {"the match making", {}, "tap Stage 1\n until screen Screen_MatchMaking\n wait 1"},
        {"a fight", {}, "until screen Screen_Gameplay\n until closed Screen_Transition\n wait 1"},
        {"a combo", {}, "fight masher 4"},
        {"a paused fight", {}, "tap Settings Button\n wait 1"},
        {"a loss",
         {},
         "tap Close Button\n until closed Screen_Settings\n fight idle\n until screen Screen_LevelFailed\n wait 4\n "
         "until tappable No Thanks Button"},
        {"the longest leaderboard", StoreValues{{"HighScoreLevel", 30}},
         "tap Stage 2\n until screen Screen_Gameplay\n fight idle\n until screen Screen_LevelFailed\n wait 4\n until "
         "tappable No Thanks Button"},
    };
    const Vector2Int shapes[] = {{540, 1260}, {540, 960}, {720, 960}};
    for (const Vector2Int& shape : shapes)
    {
        // Set before the walk, whose first stop starts the game afresh and so brings it up in the
        // new shape.
        m_Device.Size = shape;
        m_Device.Dpi = PhoneDpi(shape);
        std::vector<std::string> found;
        for (const auto& stop : walk)
        {
            if (stop.Save && stop.Save->empty())
                StartAfresh();
            else if (stop.Save)
                StartGame(*stop.Save);
            // A script that fails ends the whole test, because the later stops could not be
            // reached from there; a finding only joins the list.
            ASSERT_TRUE(Play(stop.Script)) << stop.Stop;
            for (std::string& each : TooSmall(stop.Stop))
                found.push_back(std::move(each));
            for (std::string& each : CoveredByLessons(stop.Stop))
                found.push_back(std::move(each));
        }
        std::string list;
        for (const std::string& each : found)
            list += "\n" + each;
        // One message for each shape names every finding with its stop, so a single run shows all
        // that has to be enlarged or moved.
        EXPECT_TRUE(found.empty()) << "At " << shape.x << "x" << shape.y << ":" << list;
    }
}
