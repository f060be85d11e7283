/*
 * Exercises the game's services, from singletons, stored levels and clocks to pools, configuration
 * and SDK file helpers, against a simulated world. A test spawns objects from JSON or writes
 * content files, lets frames pass with Step or RunFor, and then compares the state that the
 * services report. Destruction and timers need those frames, so a check that comes before its step
 * would see the old state. Janitor and LateCaller are small components that probe how a singleton
 * is made and refused.
 */
#include "engine/core/Files.h"
#include "framework/loop/GameManager.h"
#include "framework/pools/PoolManager.h"
#include "framework/settings/GameConfig.h"
#include "framework/settings/SDKUtils.h"
#include "framework/storage/StorageManager.h"
#include "framework/storage/StoredBool.h"
#include "framework/time/TimeManager.h"
#include "shops/coins/CollectableUI.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

using namespace RavixSDK;
using Ravix::Game::Managers::TimeManager;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
struct Janitor : Singleton<Janitor>
{
    void OnAwakeEvent() override { ++*s_Awakenings; }
    static inline WorldLocal<int> s_Awakenings;
};

// Asks for the singleton while its own object is being destroyed. Found has to be set before that
// moment and must outlive the component, because OnDestroying writes through it unchecked.
struct LateCaller : Component
{
    void OnDestroying() override { *Found = Janitor::Instance() != nullptr; }
    bool* Found = nullptr;
};

REGISTER_TYPE(Janitor);

using Services = WorldTest;
}

TEST_F(Services, OneInstanceIsFoundOrMadeAndADuplicateGoes)
{
    Janitor* made = Janitor::Instance();
    EXPECT_THAT(made->Name(), testing::StartsWith("[Singleton] "));
    // The handle turns false once its object is gone. The duplicate is also expected never to
    // reach OnAwakeEvent, which is why the count stays at 1 although two Janitors existed.
    const Handle<SceneObject> duplicate = Spawn(R"({"Janitor": {}})");
    Step();
    EXPECT_TRUE(!duplicate && Janitor::Instance() == made);
    EXPECT_EQ(*Janitor::s_Awakenings, 1);

    DestroyNow(made->GetSceneObject());
    // Instance() would make a new Janitor here, so absence has to be asked for with
    // IsInstanceNull.
    EXPECT_TRUE(Janitor::IsInstanceNull());
    // The Janitor starts as a child of an unnamed parent. A path of just "Kept" shows that
    // DontDestroyLoad moved it to the root.
    Spawn(R"({"Children": [{"Name": "Kept", "Janitor": {"DontDestroyLoad": true}}]})");
    EXPECT_EQ(Janitor::Instance()->GetSceneObject()->Path(), "Kept");
}

TEST_F(Services, NoServiceIsMadeDuringTearDown)
{
    // Starts as true so that the test also fails if OnDestroying never runs.
    bool found = true;
    Make<LateCaller>()->Found = &found;
    EndWorld();
    EXPECT_FALSE(found);
}

TEST_F(Services, TheHighestLevelNeverFalls)
{
    StorageManager* storage = StorageManager::Instance();
    for (const auto& [level, highest] : {std::pair(1, 1), {5, 5}, {3, 5}, {6, 6}})
    {
        // Two attempts are planted before each change of level, so the 0 read afterwards proves a
        // reset. Level 3 after level 5 leaves the highest at 5, yet still clears the attempts.
        Store::SetInt("CurrentLevelAttempts", 2);
        storage->SetCurrentLevel(level);
        EXPECT_EQ(std::pair(storage->HighScoreLevel(), storage->CurrentLevelAttempts()), std::pair(highest, 0));
    }
    Store::SetInt("HighScoreLevel", -4);
    EXPECT_EQ(storage->HighScoreLevel(), 1);
    // A stored 2 reads as false even though the default is true: the default does not stand in for
    // an odd stored value.
    Store::SetInt("Flag", 2);
    EXPECT_FALSE(RavixExtendedMethods::StoredBool::GetBool("Flag", true));
}

TEST_F(Services, TimeLayersCapOnlyTheFirstAndRunOutOnRealTime)
{
    TimeManager* time = TimeManager::Instance();
    time->SetTimeScale(2.0f, 1);
    EXPECT_EQ(Time::Scale(), 1.0f);
    time->SetTimeScale(0.5f, 1);

    // The negative scale acts as 0. With game time stopped, a timer on scaled time would never
    // end, so the return to 0.5 shows that real time is counted. The frames are a little longer
    // than 0.015 so that rounding cannot leave one just short of the limit.
    time->SetTimeScale(-1.0f, 0.025f, 0.015f, 999);
    std::vector<float> scales;
    for (int frame = 0; frame < 5; ++frame, Step(1, 0.015f + 1e-4f))
        scales.push_back(Time::Scale());
    EXPECT_THAT(scales, ElementsAre(0.5f, 0.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.01f);

    // Halfway through the second, the scale is halfway from 0.5 to 2.5, which is 1.5. That is
    // above the 1 at which layer 1 was capped.
    time->SetSmoothTimeScale(2.5f, 1.0f, 7);
    RunFor(0.5f);
    EXPECT_NEAR(Time::Scale(), 1.5f, 1e-3f);
}

TEST_F(Services, APoolReusesItsCopiesAndTakesThemBack)
{
    WriteContent("Spark.json", R"({"PoolInstance": {}})");
    auto* spark = Resources::Load<SceneObject>("Spark.json");
    PoolManager* pools = PoolManager::Instance();

    SceneObject* first = pools->Get(spark, Vector3(1, 2, 3), Identity);
    EXPECT_EQ(first->GetTransform()->Position(), Vector3(1, 2, 3));
    RunFor(0.45f);
    EXPECT_TRUE(first->IsActiveSelf());
    RunFor(0.1f);
    EXPECT_FALSE(first->IsActiveSelf());

    // The copy has already gone back by itself after about half a second. If this release listed
    // it again, the next two Get calls would both return it.
    pools->Release(first);
    EXPECT_EQ(pools->Get(spark), first);
    SceneObject* second = pools->Get(spark);
    EXPECT_NE(second, first) << "releasing an idle object again must not list it twice";

    // Destroys a copy that is still in use. The reset must pass over it and take back the second
    // copy, which the next Get then returns.
    DestroyNow(first);
    GameManagerBase::OnGameReset.Raise();
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(pools->Get(spark), second);
}

TEST_F(Services, AnAuthoredPoolTakesBackWhatIsOutUnlessItIsToldNotTo)
{
    Spawn(R"({"PoolManager": {"CoinUI": {"m_Size": 1, "m_Template": "ui/coins/Icon.json"}, "CollectibleUI":
        {"m_Size": 1, "m_Template": "ui/coins/Icon.json", "m_ResetPoolOnGameReset": false}}})");
    PoolManager* pools = PoolManager::Instance();
    // Both pools are authored with a size of 1, so the second round makes them grow.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(pools->CoinUI.Get() && pools->CollectibleUI.Get());

    GameManagerBase::OnGameReset.Raise();
    EXPECT_EQ(std::pair(pools->CoinUI.PoolActiveCount(), pools->CoinUI.PoolInActiveCount()), std::pair(0, 2));
    EXPECT_EQ(pools->CollectibleUI.PoolActiveCount(), 2);
    EXPECT_FALSE(pools->EarnMessage.IsActive());
}

TEST_F(Services, AStoppedClockRunsNoFixedSteps)
{
    for (const float scale : {0.0f, -1.0f})
    {
        TimeManager::Instance()->SetTimeScale(scale, 1);
        // Taken after the scale is set, so that just the ten stopped frames are compared.
        const auto before = std::pair(Time::PreciseNow(), Time::FixedNow(eClock::Unscaled));
        Step(10);
        EXPECT_EQ(std::pair(Time::PreciseNow(), Time::FixedNow(eClock::Unscaled)), before) << scale;
    }
}

TEST_F(Services, ATemplateThatCannotBePooledLeavesNothingBehind)
{
    WriteContent("Rock.json", "{}");
    EXPECT_EQ(PoolManager::Instance()->Get(Resources::Load<SceneObject>("Rock.json")), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("IPoolObject. Template Name Rock")));
    Step();
    EXPECT_EQ(Scene::FindObject("Rock(Clone)"), nullptr);
}

TEST_F(Services, DebugSwitchesNeedADebugBuild)
{
    WriteContent(
        "resources/GameConfig.json",
        R"({"$type": "GameConfig", "Debug": {"m_DebugMode": true, "m_GMode": true, "m_EmulateLowFPS": true}})");
    for (const bool isDebugBuild : {false, true})
    {
        // The option and the content file must both be in place before the restart. GMODE follows
        // the build, while EmulateLowFPS holds in both.
        m_Options.IsDebugBuild = isDebugBuild;
        Restart();
        EXPECT_EQ(GameConfig::Instance()->Debug.GMODE(), isDebugBuild);
        EXPECT_TRUE(GameConfig::Instance()->Debug.EmulateLowFPS());
    }
}

TEST_F(Services, CopyingAFolderCountsOnlyWhatItCopied)
{
    const std::string from = TempFolder() + "/from", to = TempFolder() + "/to";
    ASSERT_TRUE(Files::Write(from + "/a", "new") && Files::Write(from + "/sub/b", "b") &&
                Files::Write(to + "/a", "old"));
    // The target already has "a", which keeps its old text and is not counted. That leaves the
    // file "b" and the folder "sub", one of each.
    SDKUtils::CopyFolder(from, to, false, false);
    EXPECT_EQ(std::pair(*SDKUtils::CopiedFiles, *SDKUtils::CopiedFolders), std::pair(1, 1));
    EXPECT_EQ(Files::Read(to + "/a"), "old");
    EXPECT_EQ(Files::Read(to + "/sub/b"), "b");
}

TEST_F(Services, TheManifestGetsTheKeyAndTheLogDoesNot)
{
    WriteContent("Plugins/Android/AndroidManifest.xml",
                 R"(<manifest xmlns:a="http://schemas.android.com/apk/res/android">
        <meta-data a:name="other" a:value="1"/><meta-data a:name="key" a:value=""/></manifest>)");
    // The caller writes the prefix "android" while the manifest binds "a" to the same namespace,
    // so the attribute has to be matched by namespace and not by its spelling.
    SDKUtils::SaveAndroidManifestData("s3cret", "android:name='key'", "");
    EXPECT_THAT(*Files::Read(Resources::FullPath("Plugins/Android/AndroidManifest.xml")),
                testing::AllOf(HasSubstr(R"("key" a:value="s3cret")"), HasSubstr(R"(a:value="1")")));
    EXPECT_EQ(std::pair(CountLogged("saved succesfully"), CountLogged("s3cret")), std::pair(1, 0));
}
