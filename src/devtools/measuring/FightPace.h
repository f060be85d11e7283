#pragma once

#include <vector>

/// How a fight moves on: how long it lasts, and the longest stretch in which no fighter was hurt by a tenth of its
/// health. It reads every fighter's health once a frame, on real time, as a player waits.
class FightPace
{
public:
    static constexpr float Tenth = 0.1f; ///< Of a fighter's most health: a loss that the player sees.

    /// Once a frame, from the fight's start to its end.
    void Sample();

    /// Real seconds from the first sample to the last.
    float Seconds() const;
    /// Real seconds of the longest stretch in which no fighter's health fell by a tenth of its most.
    float LongestQuiet() const;

private:
    struct Reading
    {
        float Time = 0.0f;
        std::vector<float> Losses; ///< Of each fighter, in the order of spawning: its most health less what is left.
    };

    std::vector<Reading> m_Readings;
    std::vector<float> m_MostHealth;
};
