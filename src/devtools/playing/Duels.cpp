/*
 * Plays fights between a bot and the game's own opponents, one plan at a time, and gathers figures
 * over all of them. Everywhere builds the plans, and Play sets one up, runs it frame by frame
 * through the caller's step, and resets the game after it. Occlusion, durations, quiet stretches
 * and unfinished fights add up across calls, and Add merges another instance's before the
 * summaries are read.
 */
#include "devtools/playing/Duels.h"

#include "devtools/measuring/FightPace.h"
#include "engine/core/Time.h"
#include "engine/core/math/Random.h"
#include "engine/platform/Screen.h"
#include "framework/loop/GameManager.h"
#include "framework/storage/StorageManager.h"
#include "match/CharacterManager.h"
#include "match/stages/StageManager.h"

using namespace Ravix::Game;
using RavixSDK::eGameState;
using RavixSDK::GameManager;

namespace
{
constexpr float LongestStart = 20.0f; ///< Real seconds from the choice of a stage to the fight.
constexpr int FramesToSettle = 2;     ///< After a game reset, for the menu to take over.

// The condition is tested before the clock, so one that already holds succeeds without a step. It
// gives false when time runs out or when the step asks to stop.
bool RunUntil(FunctionRef<bool()> i_Condition, float i_Seconds, FunctionRef<bool()> i_Step)
{
    const float end = Time::UnscaledNow() + i_Seconds;
    while (!i_Condition())
        if (Time::UnscaledNow() >= end || !i_Step())
            return false;
    return true;
}
}

const std::vector<Vector2Int>& Duels::Shapes()
{
    static const std::vector<Vector2Int> shapes{{540, 1260}, {540, 960}, {540, 720}};
    return shapes;
}

// Each stage, style and shape gets the same run of seeds, so results differ by the setting and not
// by the draw. With 4 stages and 2 seeds that makes 4 * 2 * 3 * 2 = 48 plans.
std::vector<DuelPlan> Duels::Everywhere(int i_Level, int i_Seeds, std::uint64_t i_FirstSeed)
{
    std::vector<DuelPlan> plans;
    const int stages = static_cast<int>(Levels::Stages::StageManager::Instance()->GetStages().size());
    for (int stage = 0; stage < stages; ++stage)
        for (const eFightStyle style : {eFightStyle::masher, eFightStyle::skilled})
            for (const Vector2Int& shape : Shapes())
                for (int seed = 0; seed < i_Seeds; ++seed)
                    plans.push_back({stage, i_Level, i_FirstSeed + static_cast<std::uint64_t>(seed), style, shape});
    return plans;
}

bool Duels::Play(const DuelPlan& i_Plan, FunctionRef<bool()> i_Step)
{
    auto* stages = Levels::Stages::StageManager::Instance();
    if (!stages->GetStage(i_Plan.Stage))
        return false;
    // Size, seed and level are set before the stage is selected, so that the fight starts under
    // them.
    Screen::SetSize(i_Plan.Size);
    Random::Seed(i_Plan.Seed);
    RavixSDK::StorageManager::Instance()->SetCurrentLevel(i_Plan.Level);
    stages->SelectStage(stages->GetStage(i_Plan.Stage));
    if (!RunUntil([] { return GameManager::Instance()->GameState == eGameState::Playing; }, LongestStart, i_Step))
        return false;

    const auto* fighters = Managers::CharacterManager::Instance();
    FightBot bot(i_Plan.Style);
    FightPace pace;
    // A first reading before any step gives the pace its starting point; the loop adds one after
    // each step.
    pace.Sample();
    const float end = Time::UnscaledNow() + LongestFight;
    bool isRunning = true;
    for (int frame = 0; isRunning && !fighters->IsDecided() && Time::UnscaledNow() < end; ++frame)
    {
        bot.Act();
        isRunning = i_Step();
        pace.Sample();
        // Every other frame is plenty, as the camera eases.
        if (frame % 2 == 0)
            m_Occlusion.Sample();
    }
    // Asked before the reset below, while the fight's outcome still stands. A fight cut short by
    // the step counts as unfinished, like one that ran out of time.
    m_Unfinished += fighters->IsDecided() ? 0 : 1;
    m_FightSeconds.push_back(pace.Seconds());
    m_LongestQuiet = std::max(m_LongestQuiet, pace.LongestQuiet());

    // The bot's touches are released before the reset, so none is still held when the menu takes
    // over.
    bot.LiftThumbs();
    GameManager::Instance()->ResetGame();
    for (int frame = 0; isRunning && frame < FramesToSettle; ++frame)
        isRunning = i_Step();
    return isRunning;
}

// Raw samples are joined rather than averages, so percentiles stay exact over both; the quiet
// stretch keeps the longer of the two.
void Duels::Add(const Duels& i_Other)
{
    m_Occlusion.Add(i_Other.m_Occlusion);
    m_FightSeconds.insert(m_FightSeconds.end(), i_Other.m_FightSeconds.begin(), i_Other.m_FightSeconds.end());
    m_LongestQuiet = std::max(m_LongestQuiet, i_Other.m_LongestQuiet);
    m_Unfinished += i_Other.m_Unfinished;
}

float Duels::HiddenShare() const
{
    const std::vector<float>& shares = m_Occlusion.Shares();
    // Exactly half covered does not count as hidden: shares of 0.2, 0.5, 0.6 and 0.9 give 2 of 4,
    // or 0.5.
    const auto hidden = std::ranges::count_if(shares, [](float i_Share) { return i_Share > 0.5f; });
    return shares.empty() ? 0.0f : static_cast<float>(hidden) / static_cast<float>(shares.size());
}

float Duels::FightSecondsPercentile(int i_Percent) const
{
    if (m_FightSeconds.empty())
        return 0.0f;
    // Sorts a copy, which keeps the method const and the fights in playing order. For 10, 20, 30
    // and 40 seconds, 50 percent takes index 3 * 50 / 100 = 1, so 20.
    std::vector<float> seconds = m_FightSeconds;
    std::ranges::sort(seconds);
    return seconds[(seconds.size() - 1) * static_cast<size_t>(i_Percent) / 100];
}
