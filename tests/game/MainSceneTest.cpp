#include "engine/host/Host.h"
#include "engine/tween/Tweens.h"
#include "framework/loop/GameManager.h"
#include "framework/loop/TweenIds.h"
#include "framework/screens/MenuManager.h"
#include "framework/screens/Screen_Transition.h"
#include "framework/storage/StorageManager.h"
#include "support/WorldTest.h"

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
        for (const char* name :
             {"StorageManager", "InputManager", "GameManager", "MenuManager", "SoundManager", "PoolManager"})
            if (Scene::FindObject(name)->GetComponent<SingletonBase>()->IsActiveAndEnabled())
                awake += name[0];
        Log::Info("{}.", awake);
    }
};

REGISTER_TYPE_AS(WakeWitness<-76>, "WitnessA");
REGISTER_TYPE_AS(WakeWitness<-71>, "WitnessB");
REGISTER_TYPE_AS(WakeWitness<-61>, "WitnessC");
REGISTER_TYPE_AS(WakeWitness<-51>, "WitnessD");
REGISTER_TYPE_AS(WakeWitness<-49>, "WitnessE");
}

TEST_F(MainScene, ServicesWakeInTheirDeclaredOrder)
{
    WriteContent("Witnessed.json", R"({"Template": "scenes/Main.json", "Children": [
        {"WitnessE": {}, "WitnessD": {}, "WitnessC": {}, "WitnessB": {}, "WitnessA": {}}]})");
    ASSERT_TRUE(Scene::Load("Witnessed.json"));
    for (const char* awake : {"Awake:S.", "Awake:SI.", "Awake:SIG.", "Awake:SIGM.", "Awake:SIGMS."})
        EXPECT_EQ(CountLogged(awake), 1) << awake;
}

TEST_F(MainScene, BothTransitionsRaiseTheirEventsAndTheWayBackResetsBehindTheCover)
{
    Start();
    StorageManager::Instance()->SetCurrentLevel(2);
    Note<EventManager::OnTransitionPreHideComplete>("PreHide");
    Note<EventManager::OnTransitionHideComplete>("Hide");
    Note<EventManager::OnTransitionPreShowComplete>("PreShow");
    Note<EventManager::OnTransitionShowComplete>("Show");
    GameManagerBase::OnGameReset.Subscribe([this] { m_Heard.push_back("Reset"); });
    std::vector<Tween> tweens;
    for (const int id : {TweenIds::Default, TweenIds::NoKillOnReset, TweenIds::RateUsRays, TweenIds::Example})
        tweens.push_back(Tweens::DelayedCall(100.0f, {}).SetId(id));

    RunTransition(eTransitionType::Gameplay);
    EXPECT_THAT(m_Heard, ElementsAre("PreHide Gameplay 0", "Hide Gameplay 0", "PreShow Gameplay 0", "Show Gameplay 0"));
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Playing);
    EXPECT_TRUE(MenuManager::Instance()->IsScrenOpened("Screen_Gameplay"));
    EXPECT_TRUE(tweens[0].IsActive());

    RunTransition(eTransitionType::MainMenu);
    EXPECT_THAT(m_Heard,
                ElementsAre("PreHide MainMenu 0", "Reset", "Hide MainMenu 1", "PreShow MainMenu 1", "Show MainMenu 1"));
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Idle);
    EXPECT_FALSE(Scene::FindObject("Screen_Gameplay")->IsActiveSelf());
    EXPECT_FALSE(tweens[0].IsActive());
    EXPECT_TRUE(tweens[1] && tweens[2] && tweens[3]);
}

TEST_F(MainScene, ProgressSurvivesARestart)
{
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
