/*
 * Keeps a fighter's energy between 0 and its maximum, refilling it once the cooldown since the
 * last spend is over.
 */
#include "fighters/combat/resources/Energy.h"

#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Combats::Energy
{
void Energy::OnEnabled(Characters::TCharacter* i_Character)
{
    m_Character = i_Character;
}

void Energy::SetEnergy(const IEnergy* i_Data)
{
    m_Energy.reset();
    if (!i_Data)
        return;
    m_Energy.emplace(i_Data->GetEnergy(), i_Data->GetCoolDown(), i_Data->GetRecovery());
    // The maximum goes first, because SetCurrentEnergy clamps to it.
    SetMaximumEnergy(i_Data->GetEnergy());
    SetCurrentEnergy(m_MaxEnergy);
}

void Energy::SetCurrentEnergy(float i_Value)
{
    m_CurEnergy = Math::Clamp(i_Value, 0.0f, m_MaxEnergy);
    OnEnergyChange.Raise();
}

float Energy::Percent() const
{
    return Math::Clamp01(Math::SafeDivide(m_CurEnergy, m_MaxEnergy));
}

// Overspending stops at 0: 3 minus 5 leaves 0. Unlimited energy skips the time stamp and the event
// as well.
void Energy::ReduceEnergy(float i_Value)
{
    if (UseUnlimitedEnergy)
        return;
    LastReductionTime = ClockOf(m_Character).GetTime();
    SetCurrentEnergy(m_CurEnergy - i_Value);
}

void Energy::CalculateEnergy()
{
    const Commands::TimeMode clock = ClockOf(m_Character);
    // With a cooldown of 1, a spend at 5 seconds holds recovery until 6. At 10 units a second, a
    // step of 0.02 seconds then adds 0.2.
    const bool isRecovering = m_Energy && clock.GetTime() >= LastReductionTime + m_Energy->GetCoolDown();
    SetMaximumEnergy(m_Energy ? m_Energy->GetEnergy() : 0.0f);
    SetCurrentEnergy(m_CurEnergy + (isRecovering ? m_Energy->GetRecovery() * clock.DeltaTime() : 0.0f));
}
}
