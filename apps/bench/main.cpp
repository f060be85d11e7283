#include "devtools/playing/FightBot.h"
#include "engine/core/Allocations.h"
#include "engine/host/CommandLine.h"
#include "engine/playtest/Playtest.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"
#include "match/CharacterManager.h"
#include "match/stages/StageManager.h"

#include <chrono>
#include <iostream>
#include <sys/resource.h>

using namespace Ravix::Game;
using Characters::TCharacter;
using Clock = std::chrono::steady_clock;

namespace
{
constexpr int FrameRate = 60;
constexpr int Level = 12; ///< Past the tutorials, and not one that asks for a rating.
constexpr int WarmUpFrames = 600;
constexpr int SimulatedFrames = 3600;
constexpr int DrawnFrames = 900;

struct Figures
{
    float Percentile(size_t i_Percent)
    {
        std::ranges::sort(Milliseconds);
        return Milliseconds[(Milliseconds.size() - 1) * i_Percent / 100];
    }

    std::vector<float> Milliseconds;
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

/// A frame is quiet when this stays the same and no finger lands or lifts: no action starts, lands or ends.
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

bool StartBrawl(Playtest& io_Game, int i_Fighters)
{
    if (!io_Game.RunLine("until tappable Accept Button") || !io_Game.Tap("Accept Button") || !io_Game.Wait(1.0f))
        return false;

    RavixSDK::StorageManager::Instance()->SetCurrentLevel(Level);
    RavixSDK::GameConfig::Instance()->Levels.FixSpawnCount(i_Fighters - 1);
    auto* stages = Levels::Stages::StageManager::Instance();
    const auto brawl =
        std::ranges::find(stages->GetStages(), Levels::eStageType::Skirmash, &Levels::Stages::StageData::Type);
    if (brawl == stages->GetStages().end())
        return io_Game.Fail("there is no stage for a brawl");
    stages->SelectStage(&*brawl);
    if (!io_Game.RunLine("until screen Screen_Gameplay"))
        return false;
    KeepEveryoneStanding();
    return true;
}

Figures Measure(Playtest& io_Game, FightBot& io_Bot, int i_Frames, bool i_Draw)
{
    Figures figures;
    Host& host = io_Game.GetHost();
    for (int frame = 0; frame < i_Frames; ++frame)
    {
        io_Bot.Act();
        const auto activity = Activity();
        const uint64_t allocationsBefore = AllocationCount();
        const Clock::time_point start = Clock::now();
        if (!i_Draw)
            host.Step(io_Game.FrameTime());
        else if (!host.StepAndDraw(io_Game.FrameTime()))
            io_Game.Fail("nothing can be drawn on this machine");
        const float milliseconds = MillisecondsSince(start);
        const uint64_t allocations = AllocationCount() - allocationsBefore;

        figures.Milliseconds.push_back(milliseconds);
        figures.MostDrawCalls = std::max(figures.MostDrawCalls, i_Draw ? host.DrawCalls() : 0);
        if (activity == Activity() && std::ranges::none_of(Input::Touches(), IsPressOrRelease))
        {
            ++figures.QuietFrames;
            figures.QuietAllocations += allocations;
        }
        if (io_Game.HasFailed())
            break;
    }
    return figures;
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
    CommandLine commandLine("ravix-bench", "Plays a seeded brawl in the real game, and prints what it cost as JSON.");
    commandLine.AddSize(options).AddContent(options).Add("--fighters", fighters, 2, 6, "The player and the opponents");
    if (const std::optional<int> status = commandLine.Parse(i_Count, i_Arguments))
        return *status;

    Playtest game(options, FrameRate, std::cout);
    FightBot bot(eFightStyle::skilled);
    if (game.Start())
        Measure(game, bot, 1, true);
    const float startMilliseconds = MillisecondsSince(launch);
    if (StartBrawl(game, fighters))
    {
        Measure(game, bot, WarmUpFrames, false);
        Figures simulated = Measure(game, bot, SimulatedFrames, false);
        Figures drawn = Measure(game, bot, DrawnFrames, true);
        const float allocations =
            Math::SafeDivide(static_cast<float>(simulated.QuietAllocations), static_cast<float>(simulated.QuietFrames));
        Json report;
        report.Set("sim_ms_p50", Rounded(simulated.Percentile(50)))
            .Set("sim_ms_p99", Rounded(simulated.Percentile(99)))
            .Set("frame_ms_p50", Rounded(drawn.Percentile(50)))
            .Set("frame_ms_p99", Rounded(drawn.Percentile(99)))
            .Set("draw_calls", drawn.MostDrawCalls)
            .Set("allocations_per_quiet_frame", Rounded(allocations))
            .Set("start_ms", Rounded(startMilliseconds))
            .Set("peak_rss_mib", Rounded(PeakMemoryMib()));
        if (!game.HasFailed())
            std::cout << report.Dump() << '\n';
    }
    if (game.HasFailed())
        Log::Error("The brawl failed: {}", game.Failure());
    return Log::ErrorCount() == 0 ? 0 : 1;
}
