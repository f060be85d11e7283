/*
 * Fills a meter with time up to FullValue and takes from it when it is spent.
 */
#include "fighters/combat/resources/Super.h"

#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Combats::Supers
{
void Super::OnEnabled(Characters::TCharacter* i_Character)
{
    m_Character = i_Character;
}

void Super::SetSuper(float i_Recovery)
{
    m_Recovery = i_Recovery;
    SetMaximumValue(FullValue);
    SetCurrentValue(0.0f);
}

void Super::SetCurrentValue(float i_Value)
{
    m_CurValue = Math::Clamp(i_Value, 0.0f, m_MaxValue);
    OnSuperChange.Raise();
}

void Super::ReduceEnergy(float i_Value)
{
    LastUseTime = ClockOf(m_Character).GetTime();
    SetCurrentValue(m_CurValue - i_Value);
}

void Super::CalculateValue()
{
    // At a recovery of 5 a second, an empty meter is full after 20 seconds. A spend causes no
    // pause, as its time stamp is already reached; a LastUseTime set ahead of the clock holds the
    // refill until then.
    const Commands::TimeMode clock = ClockOf(m_Character);
    SetMaximumValue(FullValue);
    SetCurrentValue(m_CurValue + (clock.GetTime() >= LastUseTime ? m_Recovery * clock.DeltaTime() : 0.0f));
}
}
