/*
 * Follows a match from the transition through building, deaths and records to the result, and
 * checks the order and timing of the steps. The fixture counts the announcements of spawned
 * fighters and the decisions of fights, and the tests compare those counts as frames pass. The two
 * tests about building raise the transition's event themselves, to watch single frames; the others
 * begin with StartMatch. Ranks, names and pay are read from FightManager's records, and the last
 * two tests look at the fighters through the camera.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/assets/ContentFile.h"
#include "fighters/character/BuildData.h"
#include "fighters/kernel/ICharacterKernel.h"
#include "framework/settings/GameConfig.h"
#include "framework/time/TimeManager.h"
#include "loadout/configs/SkinVariableEditor.h"
#include "loadout/managers/SkinShopManager.h"
#include "match/records/FightManager.h"
#include "match/records/LeaderboardDataEditor.h"
#include "support/MatchTest.h"

using namespace Ravix::Game;
using namespace Ravix::Game::Managers;
using namespace RavixSDK;

namespace
{
class MatchFlowTest : public MatchTest
{
protected:
    MatchFlowTest()
    {
        // Three opponents, which with the player make the four fighters that the tests expect of a
        // Brawl.
        GameConfig::Instance()->Levels.FixSpawnCount(3);
        CharacterManager::OnCharactersSpawned.Subscribe([this](auto) { ++m_Announcements; });
        EventManager::OnPreGameEnd::Register(this, [this] { ++m_Decisions; });
    }

    /// As the transition does, but without its timing.
    static void CoverForBrawl()
    {
        // The stage has to be in place before the event below, which sets the builds going.
        Stages().CurrentStage = Instantiate(Stages().GetStage(Brawl)->Stage);
        EventManager::OnTransitionHideComplete::Trigger(eTransitionType::Gameplay);
    }

    // A fighter counts as soon as it has build data, which can be before it is loaded.
    static int BuiltCount()
    {
        return static_cast<int>(std::ranges::count_if(CharacterManager::Instance()->AllCharacters(),
                                                      [](const auto& i_Each) { return i_Each->BuildData(); }));
    }

    /// The places in the order of spawning.
    static std::vector<int> Places()
    {
        // The records come sorted by rank, so each fighter is looked up in them to get back to the
        // order of spawning. In {1, 3, 4, 2} the first fighter won and the fourth came second. A
        // fighter without a record would show as 0, which is no rank.
        const std::vector<Datas::CharacterFightData> records = FightManager::Instance()->GetFightData();
        EXPECT_TRUE(std::ranges::is_sorted(records, {}, &Datas::CharacterFightData::Ranking));
        std::vector<int> places(records.size());
        for (size_t i = 0; i < places.size(); ++i)
            for (const Datas::CharacterFightData& record : records)
                if (record.Character.Get() == Fighter(i))
                    places[i] = record.Ranking;
        return places;
    }

    /// In real seconds, with the game's clock nearly stopped.
    float TimeUntil(eGameState i_State)
    {
        // At this scale a delay of one second on the game's clock would take 20 real ones, so a
        // result near 1 shows that the delay runs on real time.
        TimeManager::Instance()->SetTimeScale(0.05f, 7);
        const float start = Time::UnscaledNow();
        EXPECT_TRUE(RunUntil([i_State] { return GameState() == i_State; }));
        return Time::UnscaledNow() - start;
    }

    int m_Announcements = 0;
    int m_Decisions = 0;
};
}

TEST_F(MatchFlowTest, FightersAreBuiltOneAFrameAndAnnouncedTwoFramesAfterTheLast)
{
    CoverForBrawl();
    // The first fighter is there before any step and the fourth after three. The repeated 4 is the
    // frame in which nothing is built yet nothing is announced either; the fifth step brings the
    // announcement.
    for (const int built : {1, 2, 3, 4, 4})
    {
        EXPECT_EQ(BuiltCount(), built);
        EXPECT_EQ(m_Announcements, 0);
        Step();
    }
    EXPECT_EQ(m_Announcements, 1);
    EXPECT_TRUE(Fighter(0)->IsPlayer());
    EXPECT_FALSE(Fighter(0)->IsLoaded());
}

TEST_F(MatchFlowTest, AnEarlyLevelStartFinishesTheBuildsAndAResetOrASecondTransitionEndsThem)
{
    CoverForBrawl();
    GameManager::Instance()->ResetGame();
    // Twice the five steps that a full build and its announcement take, so a build that survived
    // the reset would show.
    Step(10);
    EXPECT_EQ(m_Announcements, 0);

    CoverForBrawl();
    // Comes while the first round of builds is still under way. Had that one gone on, there would
    // be more than four fighters or a second announcement below.
    CoverForBrawl();
    GameManager::Instance()->LevelStarted();
    // No frame has passed since the transition, so the level's start itself must have built the
    // other three.
    EXPECT_EQ(BuiltCount(), 4);
    EXPECT_TRUE(Fighter(3)->IsLoaded());
    EXPECT_TRUE(FightManager::Instance()->GetPlayerFightData());
    Step(10);
    EXPECT_EQ(m_Announcements, 1);
}

TEST_F(MatchFlowTest, TheLastOpponentsDeathWinsASecondLaterEvenIfThePlayerFallsMeanwhile)
{
    StartMatch(Brawl);
    // Fighter 1 dies twice, to show that a repeated death neither decides the fight early nor
    // shifts a rank. The first to die, fighter 2, comes fourth, then fighter 1 third and fighter 3
    // second, which leaves the player first.
    for (const size_t index : {2, 1, 1, 3})
    {
        EXPECT_EQ(m_Decisions, 0);
        Fighter(index)->Kill();
        EventManager::CharacterDeathEvent::Trigger(Fighter(index));
    }
    EXPECT_EQ(Places(), (std::vector{1, 3, 4, 2}));

    // Falls within the second between the last opponent's death and the decision; the ranks
    // checked above must stay as they are.
    Fighter(0)->Kill();
    EXPECT_NEAR(TimeUntil(eGameState::Finished), 1.0f, 0.04f);
    EXPECT_EQ(m_Decisions, 1);
    EXPECT_EQ(Places(), (std::vector{1, 3, 4, 2}));
}

TEST_F(MatchFlowTest, ThePlayersDeathLosesHalfASecondLaterAndEarlierSurvivorsRankWorse)
{
    StartMatch(Brawl);
    Fighter(0)->Kill();
    EXPECT_NEAR(TimeUntil(eGameState::GameOver), 0.5f, 0.04f);
    // The player, dead first, comes last. The survivors are ranked against their order of
    // spawning, so fighter 3 comes first.
    EXPECT_EQ(Places(), (std::vector{4, 3, 2, 1}));
}

TEST_F(MatchFlowTest, RecordsPayForTakeDownsAndNameOpponentsByLevel)
{
    for (const int level : {2, 3})
    {
        SetLevel(level);
        StartMatch(Duel);
        for (Characters::TCharacter* victim : {Fighter(1), Fighter(1), Fighter(2)})
            EventManager::OnCharacterTakeDown::Trigger(Fighter(0), victim);
        // Three take-downs at 100 each; the second one of the same victim pays again.
        EXPECT_EQ(FightManager::Instance()->GetPlayerFightData()->Money(), 300);

        const Datas::CharacterFightData opponent = FightManager::Instance()->GetFightData().front();
        // Compares two truths: the name has to be the training bot's at level 2 and must not be at
        // level 3.
        EXPECT_EQ(opponent.CharacterName == "Training Bot", level == 2);
        EXPECT_FALSE(opponent.CharacterName.empty());
        EXPECT_TRUE(opponent.Skin());

        GameManager::Instance()->SimulateResetGame();
        RunFor(3);
        EXPECT_FALSE(FightManager::Instance()->GetPlayerFightData());
    }
}

TEST_F(MatchFlowTest, OpponentsAreDressedAndNamedApartFromThePlayerAndFromEachOther)
{
    // Two names for four fighters, one of them the player's own.
    ContentFile file("test.json");
    // Replaces the pool of names in the shared configuration, so it has to happen before the
    // matches start.
    Codec<Datas::LeaderboardDataEditor>::Load(
        *GameConfig::Instance()->GamePlay.Leaderboard,
        DataReader(*Json::Parse(R"({"m_RandomNames": ["Quibbo", "Zuzzo"]})"), file));
    // Takes one of the two names for the player, which leaves only "Zuzzo" in the pool for three
    // opponents.
    StorageManager::Instance()->SetPlayerStoredName("Quibbo");
    struct Case
    {
        int Level;
        std::string_view PlayersSkin;
        size_t SkinsAmongOpponents;         ///< As many as the level's pool has besides the player's, up to one each.
        std::vector<std::string> SomeNames; ///< Among the four.
        size_t DifferentNames;              ///< Of the four: the training levels' opponents are all the training bot.
    };
    // At level 2 the player and three training bots make two names. From level 6 on all four
    // differ, so two opponents need names from beyond the pool.
    const std::vector<Case> cases{
        {2, "Boxer", 1, {"Quibbo", "Training Bot"}, 2},
        {6, "Ninja", 2, {"Quibbo", "Zuzzo"}, 4},
        {8, "Ninja", 3, {"Quibbo", "Zuzzo"}, 4},
        {8, "Viking", 3, {"Quibbo", "Zuzzo"}, 4},
    };
    for (const Case& each : cases)
    {
        SetLevel(each.Level);
        auto* skins = Shops::Skins::SkinShopManager::Instance();
        // Chosen before the match starts, since the player's fighter is built with it. The ASSERT
        // below makes sure that it is worn, or the comparisons with the opponents would mean
        // nothing.
        skins->SelectSkin(skins->GetSkin(each.PlayersSkin));
        StartMatch(Brawl);
        const Skins::SkinConfig* playersSkin = GameConfig::Instance()->GamePlay.Skins->GetConfig(each.PlayersSkin);
        ASSERT_EQ(Fighter(0)->BuildData()->GetSkinConfig(), playersSkin);

        std::set<const Skins::SkinConfig*> opponentsSkins;
        // Ends at the first index without a fighter, so it needs no count.
        for (size_t i = 1; Fighter(i); ++i)
            opponentsSkins.insert(Fighter(i)->BuildData()->GetSkinConfig());
        EXPECT_EQ(opponentsSkins.size(), each.SkinsAmongOpponents) << "level " << each.Level;
        // The set counts 0 or 1, compared here with a truth. At level 2 it holds one skin and that
        // is the player's, so all three opponents wear Boxer; at the other levels none may wear
        // the player's.
        EXPECT_EQ(opponentsSkins.count(playersSkin), each.Level == 2) << "level " << each.Level;

        std::set<std::string> names;
        for (const Datas::CharacterFightData& record : FightManager::Instance()->GetFightData())
            names.insert(record.CharacterName);
        EXPECT_EQ(FightManager::Instance()->GetFightData().size(), 4u) << "level " << each.Level;
        EXPECT_EQ(names.size(), each.DifferentNames) << "level " << each.Level;
        // A set tells only that the name is present; that nobody shares it follows from the number
        // of different names above.
        for (const std::string& name : each.SomeNames)
            EXPECT_EQ(names.count(name), 1u) << name << ", level " << each.Level;

        // Ends this match and gives the reset time to finish before the next case picks its level
        // and skin.
        GameManager::Instance()->SimulateResetGame();
        RunFor(3);
    }
}

TEST_F(MatchFlowTest, TheCameraKeepsBothFightersClearOfTheHudOnEveryShapeOfScreen)
{
    StartMatch(Duel);
    GameManager::Instance()->PauseGame();
    for (const Vector2Int& size : {Vector2Int(540, 960), {540, 1260}, {768, 1024}})
    {
        Screen::SetSize(size);
        // The fighters stand at opposite points around the middle, so (3, 0, 0) puts them 6 apart
        // and (0.6, 0, 0) only 1.2.
        for (const Vector3& place : {Vector3(3, 0, 0), {0, 0, 3}, {0, 0, -3}, {-2, 0, 2}, {0.6f, 0, 0}})
        {
            Fighter(0)->GetTransform()->SetPosition(-place);
            Fighter(1)->GetTransform()->SetPosition(place);
            RunFor(2);
            // The feet of both fighters and a point 2 above each, so that whole bodies are
            // covered.
            for (const Vector3& point : {place, -place, place + 2.0f * Up, -place + 2.0f * Up})
            {
                const Vector3 seen = Camera::Main()->WorldToViewportPoint(point);
                // Allows 0.06 to 0.94 across the screen and, on the next line, 0.26 to 0.86 up it,
                // which leaves more room at the bottom than at the top.
                EXPECT_NEAR(seen.x, 0.5f, 0.44f);
                EXPECT_NEAR(seen.y, 0.56f, 0.3f);
            }
        }
    }
}

TEST_F(MatchFlowTest, TheWinnerFacesTheCameraAboveTheResults)
{
    StartMatch(Duel);
    Fighter(1)->Kill();
    // The first second goes by before the win is decided; the rest lets the winner turn and the
    // camera settle.
    RunFor(3);
    const Transform& winner = *Fighter(0)->GetTransform();
    // The camera's direction is flattened so that its tilt does not count, and reversed because
    // the winner looks back at it. Above 0.95 means within about 18 degrees.
    EXPECT_GT(Dot(winner.Forward(), -Normalized(Flattened(Camera::Main()->GetTransform()->Forward()))), 0.95f);
    // The feet must be above 60 percent of the screen's height, and a point 2 above them still
    // below its top edge.
    EXPECT_GT(Camera::Main()->WorldToViewportPoint(winner.Position()).y, 0.6f);
    EXPECT_LT(Camera::Main()->WorldToViewportPoint(winner.Position() + 2.0f * Up).y, 1.0f);
}
