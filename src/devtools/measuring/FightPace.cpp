/*
 * Records each fighter's lost health over time, then answers questions about the whole record.
 * Sample appends one reading and raises the most health seen per fighter; Seconds and LongestQuiet
 * only read what it stored. A fighter is known by its place in AllCharacters, so that order has to
 * hold from one sample to the next.
 */
#include "devtools/measuring/FightPace.h"

#include "engine/core/Time.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "match/CharacterManager.h"

using Ravix::Game::Characters::TCharacter;

void FightPace::Sample()
{
    Reading reading{.Time = Time::UnscaledNow()};
    const auto fighters = Ravix::Game::Managers::CharacterManager::Instance()->AllCharacters();
    for (size_t i = 0; i < fighters.size(); ++i)
    {
        const TCharacter* fighter = fighters[i];
        if (!fighter || !fighter->GetCombat())
            continue;
        const auto& health = fighter->GetCombat()->GetHealth();
        if (m_MostHealth.size() <= i)
            m_MostHealth.resize(i + 1, 0.0f);
        m_MostHealth[i] = std::max(m_MostHealth[i], health.MaxHealth());
        // A skipped fighter leaves a 0 in its slot, or a list that ends early, which lossOf reads
        // as 0.
        reading.Losses.resize(i + 1, 0.0f);
        reading.Losses[i] = health.MaxHealth() - health.CurrentHealth();
    }
    m_Readings.push_back(std::move(reading));
}

float FightPace::Seconds() const
{
    return m_Readings.empty() ? 0.0f : m_Readings.back().Time - m_Readings.front().Time;
}

float FightPace::LongestQuiet() const
{
    const auto lossOf = [](const Reading& i_Reading, size_t i_Fighter) {
        return i_Fighter < i_Reading.Losses.size() ? i_Reading.Losses[i_Fighter] : 0.0f;
    };
    // A stretch from `start` to `end` is quiet while no fighter has lost a tenth between them. Losses only grow, so
    // the earliest start of a quiet stretch to each end never moves back.
    float longest = 0.0f;
    size_t start = 0;
    // The two ends slide forwards together, so the search needs no restart. With a most health of
    // 100 and losses of 0, 4 and 11 at 0, 1 and 3 seconds, the last reading pushes start past the
    // first, as 11 is over a tenth, and stops at the second, as 7 is not: the longest stretch is 2
    // seconds.
    for (size_t end = 0; end < m_Readings.size(); ++end)
    {
        const auto isHurt = [&] {
            for (size_t fighter = 0; fighter < m_MostHealth.size(); ++fighter)
                if (lossOf(m_Readings[end], fighter) - lossOf(m_Readings[start], fighter) >=
                    Tenth * m_MostHealth[fighter])
                    return true;
            return false;
        };
        while (start < end && isHurt())
            ++start;
        longest = std::max(longest, m_Readings[end].Time - m_Readings[start].Time);
    }
    return longest;
}
