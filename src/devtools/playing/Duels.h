#pragma once

#include "devtools/measuring/TargetOcclusion.h"
#include "devtools/playing/FightBot.h"
#include "engine/core/FunctionRef.h"
#include "engine/core/math/Vector.h"

#include <cstdint>
#include <vector>

/// One seeded fight, played by the bot from the main menu to the deciding death.
struct DuelPlan
{
    int Stage = 0; ///< In the stage list.
    int Level = 6;
    std::uint64_t Seed = 1;
    eFightStyle Style = eFightStyle::skilled;
    Vector2Int Size{540, 960}; ///< Of the screen, whose shape the framing follows.
};

/// Plays seeded fights and gathers what a player would see of them: how much of the target the player's own body
/// hides, how long each fight lasts and the longest stretch in which nobody is hurt.
class Duels
{
public:
    static constexpr float LongestFight = 180.0f; ///< Real seconds after which a fight counts as it stands.

    /// The shapes that the game holds, from the narrowest to the widest: 9:21, 9:16 and 3:4.
    static const std::vector<Vector2Int>& Shapes();

    /// Every style that fights, on every stage and shape, over the seeds from `i_FirstSeed`.
    static std::vector<DuelPlan> Everywhere(int i_Level, int i_Seeds, std::uint64_t i_FirstSeed = 1);

    /// Plays the fight from the main menu and back there, through `i_Step`, which runs one frame and answers false once
    /// the game has failed. The screen keeps the plan's size afterwards. False if the fight never started.
    bool Play(const DuelPlan& i_Plan, FunctionRef<bool()> i_Step);

    /// Takes in the other's fights as well.
    void Add(const Duels& i_Other);

    /// Of every frame in which the player had someone to fight.
    float OccludedPercentile(int i_Percent) { return m_Occlusion.Percentile(i_Percent); }
    /// The share of those frames in which over half of the target's box was hidden.
    float HiddenShare() const;
    /// Real seconds.
    float FightSecondsPercentile(int i_Percent) const;
    float LongestQuiet() const { return m_LongestQuiet; }
    int Fights() const { return static_cast<int>(m_FightSeconds.size()); }
    /// Those still undecided when `LongestFight` ran out.
    int Unfinished() const { return m_Unfinished; }
    size_t Frames() const { return m_Occlusion.Shares().size(); }

private:
    TargetOcclusion m_Occlusion;
    std::vector<float> m_FightSeconds;
    float m_LongestQuiet = 0.0f;
    int m_Unfinished = 0;
};
