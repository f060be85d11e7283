/*
 * Keeps a fighter's health within its limits and stuns the fighter when none is left.
 */
#include "fighters/combat/resources/Health.h"

#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Combats::Health
{
void Health::OnEnabled(Characters::TCharacter* i_Character)
{
    m_Character = i_Character;
}

void Health::SetHealth(const IHealth* i_Data)
{
    if (!i_Data)
        return;
    m_MaxHealth = i_Data->GetHealth();
    SetCurrentHealth(m_MaxHealth);
}

void Health::SetCurrentHealth(float i_Value)
{
    // The lower limit is applied last, so even a negative maximum gives 0.
    m_CurrentHealth = std::max(std::min(i_Value, m_MaxHealth), 0.0f);
    OnHealthUpdate.Raise();
}

void Health::CalculateHealth()
{
    // Setting the value to itself clamps it again, in case SetMaxHealth has lowered the maximum
    // since.
    SetCurrentHealth(m_CurrentHealth);
    if (m_CurrentHealth <= 0.0f && m_Character && m_Character->IsAlive())
        m_Character->Stun();
}
}
