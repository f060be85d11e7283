#include "devtools/measuring/TargetOcclusion.h"
#include "devtools/playing/Duels.h"
#include "devtools/playing/FightBot.h"
#include "engine/core/Allocations.h"
#include "engine/core/Tracked.h"
#include "engine/host/CommandLine.h"
#include "engine/playtest/Playtest.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/events/EventManager.h"
#include "framework/loop/GameManager.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "loadout/managers/WeaponShopManager.h"
#include "match/CharacterManager.h"
#include "match/stages/StageManager.h"

#include <chrono>
#include <iostream>
#include <sys/resource.h>

using namespace Ravix::Game;
using Characters::TCharacter;
using Managers::EventManager;
using Clock = std::chrono::steady_clock;

namespace
{
constexpr int FrameRate = 60;
constexpr int Level = 12; ///< Past the tutorials, and not one that asks for a rating.
constexpr int WarmUpFrames = 600;
constexpr int SimulatedFrames = 3600;
constexpr int DrawnFrames = 900;
constexpr int DuelLevel = 6; ///< Where the opponents' pools are wide, and neither way of playing always wins.

struct Figures
{
    float Percentile(size_t i_Percent)
    {
        std::ranges::sort(Milliseconds);
        return Milliseconds[(Milliseconds.size() - 1) * i_Percent / 100];
    }

    std::vector<float> Milliseconds;
    int FirstHitFrame = -1;
    float FirstHitMilliseconds = 0; ///< The longest of the frame of the first hit and the few after it.
    int MostDrawCalls = 0;
    int QuietFrames = 0;
    uint64_t QuietAllocations = 0;
};

float MillisecondsSince(Clock::time_point i_Start)
{
    return std::chrono::duration<float, std::milli>(Clock::now() - i_Start).count();
}

float Rounded(float i_Value)
{
    return std::round(i_Value * 1000.0f) / 1000.0f;
}

/// Every change of state of the fighters. A strike that follows a strike, or a reaction a reaction, keeps the state
/// and, in a hit pause, the strike's start time, so only a count tells that an action started. Tracked, so that the
/// fighters stop calling it once it is gone.
struct StateChanges : Tracked
{
    void Watch()
    {
        for (const TCharacter* fighter : Managers::CharacterManager::Instance()->AllCharacters())
            fighter->StateMachine()->OnStateChange.Subscribe(this, &StateChanges::onChange);
    }

    void onChange(StateMachines::TState*, StateMachines::TState*) { ++Count; }

    uint64_t Count = 0;
};

/// A frame is quiet when this stays the same, no state changes and no finger lands or lifts: no action starts, lands or
/// ends.
auto Activity()
{
    std::vector<std::tuple<const void*, float, Characters::eStrikePhase, float>> activity;
    for (const TCharacter* fighter : Managers::CharacterManager::Instance()->AllCharacters())
    {
        const Characters::TCharacterStateMachine& actions = *fighter->StateMachine();
        activity.emplace_back(actions.Current(), actions.StartTime(), actions.Phase(),
                              fighter->GetCombat()->GetHealth().CurrentHealth());
    }
    return activity;
}

/// Whether someone lost health between the two readings of `Activity`.
template <class A>
bool IsHit(const A& i_Before, const A& i_After)
{
    for (size_t i = 0; i < std::min(i_Before.size(), i_After.size()); ++i)
        if (std::get<3>(i_After[i]) < std::get<3>(i_Before[i]))
            return true;
    return false;
}

bool IsPressOrRelease(const Touch& i_Touch)
{
    return i_Touch.Phase == eTouchPhase::Began || i_Touch.IsLifted();
}

/// So that the whole run measures the same number of fighters.
void KeepEveryoneStanding()
{
    for (const TCharacter* fighter : Managers::CharacterManager::Instance()->AllCharacters())
    {
        auto& health = fighter->GetCombat()->GetHealth();
        constexpr float Plenty = 10000.0f;
        health.SetMaxHealth(Plenty);
        health.SetCurrentHealth(Plenty);
    }
}

/// The longest of the drawn frames, from a first opening of the weapon shop until it has settled.
float OpenShop(Playtest& io_Game)
{
    constexpr int SettlingFrames = 60;
    auto* shop = Shops::Weapons::WeaponShopManager::Instance();
    float longest = 0;
    for (int frame = 0; frame < SettlingFrames; ++frame)
    {
        const Clock::time_point start = Clock::now();
        if (frame == 0)
            shop->OpenShop();
        if (!io_Game.GetHost().StepAndDraw(io_Game.FrameTime()))
            io_Game.Fail("nothing can be drawn on this machine");
        longest = std::max(longest, MillisecondsSince(start));
    }
    shop->CloseShop();
    return longest;
}

/// Keeps the levels' settings as they were, before the brawl's number of opponents replaces theirs.
bool StartBrawl(Playtest& io_Game, int i_Fighters, float& o_ShopMilliseconds, RavixSDK::LevelVariablesEditor& o_Levels)
{
    if (!io_Game.RunLine("until tappable Accept Button") || !io_Game.Tap("Accept Button") || !io_Game.Wait(1.0f))
        return false;
    o_ShopMilliseconds = OpenShop(io_Game);

    RavixSDK::StorageManager::Instance()->SetCurrentLevel(Level);
    o_Levels = RavixSDK::GameConfig::Instance()->Levels;
    RavixSDK::GameConfig::Instance()->Levels.FixSpawnCount(i_Fighters - 1);
    auto* stages = Levels::Stages::StageManager::Instance();
    const auto brawl =
        std::ranges::find(stages->GetStages(), Levels::eStageType::Skirmash, &Levels::Stages::StageData::Type);
    if (brawl == stages->GetStages().end())
        return io_Game.Fail("there is no stage for a brawl");
    stages->SelectStage(&*brawl);
    if (!io_Game.RunLine("until screen Screen_Gameplay"))
        return false;
    if (const size_t spawned = Managers::CharacterManager::Instance()->AllCharacters().size();
        spawned != static_cast<size_t>(i_Fighters))
        return io_Game.Fail(fmt::format("the stage has room for {} fighters", spawned));
    KeepEveryoneStanding();
    return true;
}

Figures Measure(Playtest& io_Game, FightBot& io_Bot, int i_Frames, bool i_Draw, TargetOcclusion* io_Occlusion = nullptr)
{
    Figures figures;
    StateChanges changes;
    changes.Watch();
    Host& host = io_Game.GetHost();
    for (int frame = 0; frame < i_Frames; ++frame)
    {
        io_Bot.Act();
        const auto activity = Activity();
        const uint64_t changesBefore = changes.Count;
        const uint64_t allocationsBefore = AllocationCount();
        const Clock::time_point start = Clock::now();
        if (!i_Draw)
            host.Step(io_Game.FrameTime());
        else if (!host.StepAndDraw(io_Game.FrameTime()))
            io_Game.Fail("nothing can be drawn on this machine");
        const float milliseconds = MillisecondsSince(start);
        const uint64_t allocations = AllocationCount() - allocationsBefore;
        if (io_Occlusion)
            io_Occlusion->Sample();

        figures.Milliseconds.push_back(milliseconds);
        constexpr int FramesAfterHit = 3;
        if (figures.FirstHitFrame < 0 && IsHit(activity, Activity()))
            figures.FirstHitFrame = frame;
        if (figures.FirstHitFrame >= 0 && frame <= figures.FirstHitFrame + FramesAfterHit)
            figures.FirstHitMilliseconds = std::max(figures.FirstHitMilliseconds, milliseconds);
        figures.MostDrawCalls = std::max(figures.MostDrawCalls, i_Draw ? host.DrawCalls() : 0);
        if (activity == Activity() && changes.Count == changesBefore &&
            std::ranges::none_of(Input::Touches(), IsPressOrRelease))
        {
            ++figures.QuietFrames;
            figures.QuietAllocations += allocations;
        }
        if (io_Game.HasFailed())
            break;
    }
    return figures;
}

struct TakeDownWatch
{
    void OnTakeDown(TCharacter*, TCharacter*) { Frames = std::max(Frames, 0); }

    int Frames = -1; ///< Drawn since the first take-down began.
};

/// The longest drawn frame in the two seconds after the first take-down begins, once the opponents are down to
/// their last hit point; less than zero if none began.
float TakeDown(Playtest& io_Game, FightBot& io_Bot)
{
    constexpr int MostFrames = 1800;
    constexpr int FramesToWatch = 120;
    const auto& fighters = Managers::CharacterManager::Instance()->AllCharacters();
    for (size_t i = 1; i < fighters.size(); ++i)
        if (fighters[i])
            fighters[i]->GetCombat()->GetHealth().SetCurrentHealth(1.0f);

    TakeDownWatch watch;
    EventManager::OnCharacterTakeDown::Register(&watch, &TakeDownWatch::OnTakeDown);
    float longest = -1.0f;
    for (int frame = 0; frame < MostFrames && watch.Frames < FramesToWatch && !io_Game.HasFailed(); ++frame)
    {
        io_Bot.Act();
        const Clock::time_point start = Clock::now();
        if (!io_Game.GetHost().StepAndDraw(io_Game.FrameTime()))
            io_Game.Fail("nothing can be drawn on this machine");
        if (watch.Frames >= 0)
        {
            longest = std::max(longest, MillisecondsSince(start));
            ++watch.Frames;
        }
    }
    EventManager::OnCharacterTakeDown::UnRegister(&watch, &TakeDownWatch::OnTakeDown);
    return longest;
}

/// Over the seeded duels of every stage, way of playing and shape, from the main menu, with the levels' settings as
/// shipped.
void MeasureDuels(Playtest& io_Game, int i_Seeds, const RavixSDK::LevelVariablesEditor& i_Levels, Json& io_Report)
{
    // With the shipped number of opponents in a brawl, in place of the brawl's own.
    RavixSDK::GameConfig::Instance()->Levels = i_Levels;
    RavixSDK::GameManager::Instance()->ResetGame();
    Duels duels;
    for (const DuelPlan& plan : Duels::Everywhere(DuelLevel, i_Seeds))
        if (!duels.Play(plan, [&] { return io_Game.Step(); }) && !io_Game.HasFailed())
            io_Game.Fail(fmt::format("the duel on stage {} with seed {} never started", plan.Stage, plan.Seed));
    io_Report.Set("duels", duels.Fights())
        .Set("duel_occluded_p95", Rounded(duels.OccludedPercentile(95)))
        .Set("duel_hidden_share", Rounded(duels.HiddenShare()))
        .Set("fight_s_p90", Rounded(duels.FightSecondsPercentile(90)))
        .Set("quiet_s_max", Rounded(duels.LongestQuiet()))
        .Set("fights_unfinished", duels.Unfinished());
}

float PeakMemoryMib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<float>(usage.ru_maxrss) / 1024.0f;
}
}

int main(int i_Count, char** i_Arguments)
{
    const Clock::time_point launch = Clock::now();
    HostOptions options{.World = {.IsDebugBuild = RAVIX_DEBUG_BUILD}};
    int fighters = 6;
    int duelSeeds = 2;
    CommandLine commandLine("ravix-bench", "Plays a seeded brawl in the real game, and prints what it cost as JSON.");
    commandLine.AddSize(options)
        .AddContent(options)
        .Add("--fighters", fighters, 2, 32, "The player and the opponents, up to the stage's spawn points")
        .Add("--duel-seeds", duelSeeds, 0, 1000, "Duels of each stage, way of playing and shape; 0 for none");
    if (const std::optional<int> status = commandLine.Parse(i_Count, i_Arguments))
        return *status;

    Playtest game(options, FrameRate, std::cout);
    FightBot bot(eFightStyle::skilled);
    if (game.Start())
        Measure(game, bot, 1, true);
    const float startMilliseconds = MillisecondsSince(launch);
    float shopMilliseconds = 0;
    RavixSDK::LevelVariablesEditor shippedLevels;
    if (StartBrawl(game, fighters, shopMilliseconds, shippedLevels))
    {
        // Drawn, so that the first hit costs what a player would see.
        const Figures warmUp = Measure(game, bot, WarmUpFrames, true);
        Figures simulated = Measure(game, bot, SimulatedFrames, false);
        TargetOcclusion occlusion;
        Figures drawn = Measure(game, bot, DrawnFrames, true, &occlusion);
        const float takeDownMilliseconds = TakeDown(game, bot);
        const float allocations =
            Math::SafeDivide(static_cast<float>(simulated.QuietAllocations), static_cast<float>(simulated.QuietFrames));
        Json report;
        report.Set("sim_ms_p50", Rounded(simulated.Percentile(50)))
            .Set("sim_ms_p99", Rounded(simulated.Percentile(99)))
            .Set("frame_ms_p50", Rounded(drawn.Percentile(50)))
            .Set("frame_ms_p99", Rounded(drawn.Percentile(99)))
            .Set("draw_calls", drawn.MostDrawCalls)
            .Set("allocations_per_quiet_frame", Rounded(allocations))
            .Set("quiet_frames", simulated.QuietFrames)
            .Set("quiet_allocations", simulated.QuietAllocations)
            .Set("quiet_drawn_frames", drawn.QuietFrames)
            .Set("quiet_drawn_allocations", drawn.QuietAllocations)
            .Set("start_ms", Rounded(startMilliseconds))
            .Set("peak_rss_mib", Rounded(PeakMemoryMib()))
            .Set("first_hit_ms", Rounded(warmUp.FirstHitMilliseconds))
            .Set("take_down_ms", Rounded(takeDownMilliseconds))
            .Set("shop_open_ms", Rounded(shopMilliseconds))
            .Set("occluded_p50", Rounded(occlusion.Percentile(50)))
            .Set("occluded_p95", Rounded(occlusion.Percentile(95)));
        if (duelSeeds > 0 && !game.HasFailed())
            MeasureDuels(game, duelSeeds, shippedLevels, report);
        if (!game.HasFailed())
            std::cout << report.Dump() << '\n';
    }
    if (game.HasFailed())
        Log::Error("The brawl failed: {}", game.Failure());
    return Log::ErrorCount() == 0 ? 0 : 1;
}
