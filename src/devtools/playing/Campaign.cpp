/*
 * Drives the game from what is on screen instead of a fixed script, and registers itself as the
 * playtest step "campaign". PlayUntil looks, tests the goal, and then either fights or makes one
 * move through act, which picks the most pressing thing to tap. State between looks is small: the
 * fights so far, the defeats in a row, and what has been tried since the last fight. Anything not
 * ready yet is simply met again at a later look.
 */
#include "devtools/playing/Campaign.h"

#include "devtools/playing/Shopper.h"
#include "engine/core/data/Fields.h"
#include "engine/playtest/PlaySteps.h"
#include "engine/playtest/Playtest.h"
#include "engine/playtest/UiProbe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/HighlightMask.h"
#include "framework/loop/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "match/stages/StageManager.h"
#include "match/tiles/StageItem.h"

using namespace RavixSDK;
using namespace Ravix::Game::Levels::Stages;

namespace
{
constexpr float SecondsToLook = 0.4f;
constexpr float MostSecondsBetweenFights = 180.0f;
constexpr int MostDefeatsInARow = 12;

SceneObject* Tappable(std::string_view i_Path)
{
    SceneObject* object = UiProbe::Find(i_Path);
    return object && UiProbe::IsTappable(*object) ? object : nullptr;
}

/// The way on from a window that leaves nothing to decide.
SceneObject* Prompt()
{
    // The order is the priority, as the first tappable name wins: a consent is accepted before a
    // general close button is tried.
    for (const std::string_view name : {"Accept Button", "Deny All", "Maybe Later Button", "Next Button",
                                        "Start Button", "Collect Button", "Close Button", "Outside"})
        if (SceneObject* button = Tappable(name))
            return button;
    return nullptr;
}

/// What a tutorial's hole shows, or the button inside that.
SceneObject* Highlighted(const HighlightMask& i_Mask)
{
    // A mask without a target highlights nothing, and act then waits for the next look.
    if (i_Mask.Target())
        for (SceneObject* object : UiProbe::Tappables())
            if (object->IsWithin(i_Mask.Target()->GetSceneObject()))
                return object;
    return nullptr;
}

int Level()
{
    return StorageManager::Instance()->CurrentLevel();
}

bool IsAtMainMenu()
{
    return UiProbe::IsOpen("Screen_ButtonsMenu") && !UiProbe::IsOpen("Screen_Transition") &&
           !UiProbe::IsOpen("Screen_MatchMaking") && !UiProbe::IsOpen("Ad") && !UiProbe::IsOpen("Screen_RateUs") &&
           !Prompt();
}

bool RunCampaign(Playtest& io_Playtest, StepArguments& io_Arguments)
{
    // The range is tested before the cast to int, which drops a fraction: 2.7 plays to level 2.
    // Leftover arguments refuse the step before anything is played.
    const std::optional<float> level = io_Arguments.Number();
    return level && *level >= 1.0f && *level <= 1000.0f && io_Arguments.AtEnd() &&
           Campaign(io_Playtest).PlayToLevel(int(*level));
}

AT_PROGRAM_START(PlaySteps::Add({"campaign", "LEVEL", RunCampaign}));
}

bool Campaign::PlayToLevel(int i_Level)
{
    return PlayUntil([i_Level] { return Level() >= i_Level && IsAtMainMenu(); });
}

bool Campaign::PlayUntil(FunctionRef<bool()> i_IsReached)
{
    float lastFight = Time::UnscaledNow();
    // Wait comes first, so the screen has time to change after the last tap before the goal is
    // tested and the next move chosen.
    while (m_Playtest.Wait(SecondsToLook) && !i_IsReached())
    {
        if (GameManager::Instance()->GameState == eGameState::Playing)
        {
            fight();
            // The clock restarts after the fight, so a long fight doesn't count towards being
            // stuck in the menus.
            lastFight = Time::UnscaledNow();
        }
        else if (Time::UnscaledNow() - lastFight > MostSecondsBetweenFights)
            m_Playtest.Fail(fmt::format("stuck at level {} (open: {})", Level(), fmt::join(UiProbe::Screens(), ", ")));
        else
            act();
    }
    return !m_Playtest.HasFailed();
}

void Campaign::act()
{
    // Prompts come before tutorials and the menu because they can lie over both. What is left,
    // with no menu showing, is taken for the end of a fight with a reward to claim.
    if (const SceneObject* button = Prompt())
        m_Playtest.Tap(*button);
    else if (const HighlightMask* mask = Scene::Find<HighlightMask>())
    {
        if (const SceneObject* target = Highlighted(*mask))
            m_Playtest.Tap(*target);
    }
    else if (IsAtMainMenu())
        leaveMenu();
    else
        claim();
}

void Campaign::fight()
{
    // Read before the fight, as a win is recognised only by the level having risen afterwards.
    const int level = Level();
    m_Playtest.RunLine("fight skilled");
    m_Playtest.Until([] { return GameManager::Instance()->GameState != eGameState::Playing; }, "the level's end");
    ++m_Fights;
    m_HasShopped = m_HasTriedVideo = false;
    // Any win clears the count, so only an unbroken run of 12 defeats fails the playtest.
    m_DefeatsInARow = Level() > level ? 0 : m_DefeatsInARow + 1;
    if (m_DefeatsInARow >= MostDefeatsInARow)
        m_Playtest.Fail(fmt::format("lost level {} {} times in a row", level, m_DefeatsInARow));
}

void Campaign::claim()
{
    // The video is offered one chance per fight: the first call prefers it, and later calls look
    // only for the button that declines.
    const SceneObject* video = m_HasTriedVideo ? nullptr : Tappable("Claim Button");
    m_HasTriedVideo = true;
    if (const SceneObject* button = video ? video : Tappable("No Thanks Button"))
        m_Playtest.Tap(*button);
}

// One step per look: play if possible, else go to the home screen, then shop, then choose a stage.
void Campaign::leaveMenu()
{
    if (const SceneObject* play = Tappable("Play Button"))
        m_Playtest.Tap(*play);
    else if (!Tappable("Home Slot"))
        return;
    else if (!UiProbe::IsOpen("Screen_Welcome"))
        m_Playtest.Tap("Home Slot");
    else if (!std::exchange(m_HasShopped, true))
        Shopper(m_Playtest).Shop();
    else
        chooseStage();
}

void Campaign::chooseStage()
{
    const StageManager* manager = StageManager::Instance();
    std::vector<const StageItem*> open;
    // The stage's index also picks its item in the menu, so a stage without an item there is
    // passed over.
    for (const StageData& stage : manager->GetStages())
        if ((stage.IsUnlocked() || stage.IsAffordable()) && size_t(stage.Index) < manager->StageItems().size())
            open.push_back(manager->StageItems()[stage.Index]);
    // A stage that is bought takes a second tap, at the next look.
    if (!open.empty())
        Shopper(m_Playtest).ScrollToAndTap(*open[size_t(m_Fights) % open.size()]);
}
