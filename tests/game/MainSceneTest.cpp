/*
 * Loads the main scene into a test world and checks how its services behave together: their wake
 * order, the events of a transition, and what play time, progress and a given-up revive leave
 * behind. Event listeners append to one shared list, so the order across different events can be
 * compared, while witness components write to the log, which is counted afterwards.
 */
#include "engine/host/Host.h"
#include "engine/tween/Tweens.h"
#include "framework/loop/GameManager.h"
#include "framework/loop/PlayTimeProvider.h"
#include "framework/loop/TweenIds.h"
#include "framework/screens/MenuManager.h"
#include "framework/screens/Screen_Transition.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "presentation/cameras/CameraManager.h"
#include "support/WorldTest.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace RavixSDK;
using namespace Ravix::Game::Managers;
using testing::ElementsAre;

namespace
{
class MainScene : public WorldTest
{
protected:
    void Start()
    {
        ASSERT_TRUE(Scene::Load(Host::MainScene));
        Step(2);
    }

    // The number at the end of a heard line is how often "Game Reset" had been logged by then, so
    // "Hide MainMenu 1" also shows that the reset came before that event.
    template <class HubEvent>
    void Note(std::string i_Name)
    {
        HubEvent::Register(this, [this, i_Name](eTransitionType i_Type) {
            m_Heard.push_back(fmt::format("{} {} {}", i_Name, EnumName(i_Type), CountLogged("Game Reset")));
        });
    }

    void RunTransition(eTransitionType i_Type)
    {
        m_Heard.clear();
        const SceneObject* screen = Scene::FindObject("Screen_Transition");
        Screen_Transition::Open(i_Type);
        ASSERT_TRUE(RunUntil([&] { return !screen->IsActiveSelf(); }));
    }

    std::vector<std::string> m_Heard;
};

/// Notes the services that have woken by the time that it does.
template <int Order>
class WakeWitness : public Component
{
public:
    static constexpr int ExecutionOrder = Order;

    void OnCreated() override
    {
        std::string awake = "Awake:";
        // An awake service adds its first letter in this fixed order, so a late one leaves a gap:
        // "NA" would mean that StorageManager still slept. StorageManager and SoundManager both
        // give S and are told apart by position.
        for (const char* name : {"NetworkManager", "StorageManager", "AdsManager", "InputManager", "GameManager",
                                 "MenuManager", "SoundManager", "PoolManager"})
            if (Scene::FindObject(name)->GetComponent<SingletonBase>()->IsActiveAndEnabled())
                awake += name[0];
        if (Scene::Find<CameraManager>()->IsActiveAndEnabled())
            awake += 'C';
        Log::Info("{}.", awake);
    }
};

template <int... Orders>
bool RegisterWitnesses()
{
    static const std::string Names[] = {fmt::format("Witness{}", Orders)...};
    const std::string* name = Names;
    // Both packs expand in the same order and && evaluates from left to right, so the moving
    // pointer pairs "Witness-349" with order -349, and so on.
    return (TypeInfo::Register(TypeOf<WakeWitness<Orders>>(), *name++) && ...);
}

AT_PROGRAM_START(RegisterWitnesses<-349, -299, -79, -74, -69, -59, -49, 100, 102>());
}

TEST_F(MainScene, ServicesWakeInTheirDeclaredOrder)
{
    // The witnesses are listed from the highest order to the lowest, so their order in the file
    // cannot bring about the expected one.
    WriteContent("Witnessed.json", R"({"Template": "scenes/Main.json", "Children": [
        {"Witness102": {}, "Witness100": {}, "Witness-49": {}, "Witness-59": {}, "Witness-69": {}, "Witness-74": {},
         "Witness-79": {}, "Witness-299": {}, "Witness-349": {}}]})");
    ASSERT_TRUE(Scene::Load("Witnessed.json"));
    // There is one witness per string: order -349 should see just N, -299 NS, and so on up to 102,
    // which sees all nine.
    for (const char* awake : {"N", "NS", "NSA", "NSAI", "NSAIG", "NSAIGM", "NSAIGMS", "NSAIGMSP", "NSAIGMSPC"})
        EXPECT_EQ(CountLogged(fmt::format("Awake:{}.", awake)), 1) << awake;
}

TEST_F(MainScene, BothTransitionsRaiseTheirEventsAndTheWayBackResetsBehindTheCover)
{
    // Heard before any listener of the scene can start a tween of its own, when every live tween is a spared one.
    int unspared = -1;
    GameManagerBase::OnGameReset.Subscribe([&] {
        unspared = Tweens::Count();
        // Tweens under the excluded ids are taken off the count of all live ones. The result
        // should be 0; the starting -1 would show that the handler never ran.
        for (const int id : TweenIdsBase::IdsToExcludeFromGameReset())
            unspared -= Tweens::Count(id);
        m_Heard.push_back("Reset");
    });
    Start();
    StorageManager::Instance()->SetCurrentLevel(2);
    Note<EventManager::OnTransitionPreHideComplete>("PreHide");
    Note<EventManager::OnTransitionHideComplete>("Hide");
    Note<EventManager::OnTransitionPreShowComplete>("PreShow");
    Note<EventManager::OnTransitionShowComplete>("Show");
    std::vector<Tween> tweens;
    // Index 0 has the default id, 1 to 3 have spared ones, and 4, added below, has none. The long
    // delay keeps them from ending by themselves during the transitions.
    for (const int id : {TweenIds::Default, TweenIds::NoKillOnReset, TweenIds::RateUsRays, TweenIds::Example})
        tweens.push_back(Tweens::DelayedCall(100.0f, {}).SetId(id));
    tweens.push_back(Tweens::DelayedCall(100.0f, {}));

    RunTransition(eTransitionType::Gameplay);
    EXPECT_THAT(m_Heard, ElementsAre("PreHide Gameplay 0", "Hide Gameplay 0", "PreShow Gameplay 0", "Show Gameplay 0"));
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Playing);
    EXPECT_TRUE(MenuManager::Instance()->IsScrenOpened("Screen_Gameplay"));
    EXPECT_TRUE(tweens[0].IsActive() && tweens[4].IsActive());

    // The way into play logged no reset and left tweens 0 and 4 alive; the way back logs one
    // between PreHide and Hide, and both are gone.
    RunTransition(eTransitionType::MainMenu);
    EXPECT_THAT(m_Heard,
                ElementsAre("PreHide MainMenu 0", "Reset", "Hide MainMenu 1", "PreShow MainMenu 1", "Show MainMenu 1"));
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Idle);
    EXPECT_FALSE(Scene::FindObject("Screen_Gameplay")->IsActiveSelf());
    EXPECT_EQ(unspared, 0);
    EXPECT_FALSE(tweens[0].IsActive() || tweens[4].IsActive());
    EXPECT_TRUE(tweens[1] && tweens[2] && tweens[3]);
}

TEST_F(MainScene, ProgressSurvivesARestart)
{
    // Set before Restart, so that the world that saves and the later one that loads use the same
    // folder.
    m_Options.DataFolder = TempFolder();
    Restart();
    Start();
    GameManager::Instance()->LevelCompleted();
    Step();
    EXPECT_TRUE(Scene::FindObject("Screen_LevelCompleted")->IsActiveSelf());

    Restart();
    Start();
    EXPECT_EQ(StorageManager::Instance()->CurrentLevel(), 2);
}

TEST_F(MainScene, PlayTimeIsTheLevelsGameTimeAndAPauseCountsOnlyInPlay)
{
    Start();
    GameManager* game = GameManager::Instance();
    // A pause is ignored in Idle, and the two idle seconds must not count: the 2.7 played come
    // back as 3, where 4.7 would give 5.
    game->PauseGame();
    EXPECT_EQ(game->GameState, eGameState::Idle);
    RunFor(2.0f);

    game->StartGame();
    RunFor(2.7f);
    game->PauseGame();
    EXPECT_EQ(game->GameState, eGameState::Paused);
    game->UnPauseGame();
    EXPECT_EQ(game->GameState, eGameState::Playing);
    game->LevelCompleted();
    EXPECT_EQ(PlayTimeProvider::Playtime(), 3);
    EXPECT_EQ(StorageManager::Instance()->LevelCount(), 1);
}

TEST_F(MainScene, GivingUpOnAReviveShowsTheFailureOrResetsAsTheSettingSays)
{
    for (const bool resets : {false, true})
    {
        Restart();
        Start();
        // True leads back to Idle with Screen_LevelFailed closed, false to GameOver with it open,
        // whatever the name suggests.
        GameConfig::Instance()->Menus.OpenLevelFailedScreenAfterReviveScreen = resets;
        GameManager* game = GameManager::Instance();
        game->SimulateLevelFailedWithRevive();
        EXPECT_EQ(game->GameState, eGameState::GamePreOver);
        ASSERT_TRUE(RunUntil([] { return MenuManager::Instance()->IsScrenOpened("Screen_LevelFailedWithRevive"); }));

        game->GameOver(true);
        EXPECT_EQ(game->GameState, resets ? eGameState::Idle : eGameState::GameOver);
        EXPECT_EQ(Scene::FindObject("Screen_LevelFailed")->IsActiveSelf(), !resets);
    }
}

TEST(MainSceneStart, WithoutItsContentTheGameSaysWhyAndDoesNotStart)
{
    std::vector<std::string> logged;
    // Collects errors in a local list that the lambda holds by reference, so the previous sink
    // must be back in place before that list goes out of scope.
    const Log::Sink outer = Log::SetSink([&](Log::eLevel i_Level, std::string_view i_Text) {
        if (i_Level == Log::eLevel::Error)
            logged.emplace_back(i_Text);
    });
    {
        const std::string missing = (std::filesystem::temp_directory_path() / "ravix-no-content-at-all").string();
        Host host({.World = {.ContentFolder = missing}});
        EXPECT_FALSE(host.Start());
    }
    Log::SetSink(outer);
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("scenes/Main.json")));
}
