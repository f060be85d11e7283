/*
 * Binds a progress bar to a fighter's resource. The base class handles visibility, subscription
 * and drawing, while each subclass names the event to follow and computes the share to show. Stun
 * and death only hide the bar; the subscription lasts until deactivation.
 */
#include "fighters/components/StatBars.h"

#include "engine/core/data/Fields.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "framework/widgets/ProgressBar.h"

namespace Ravix::Game::Characters
{
REGISTER_TYPE(HealthBar);
REGISTER_TYPE(EnergyBar);
REGISTER_TYPE(SuperBar);

void TStatBar::Describe(Fields<TStatBar>& i_Fields)
{
    i_Fields.Add("m_Root", &TStatBar::m_Root).Add("m_ProgressBar", &TStatBar::m_ProgressBar);
}

void TStatBar::OnActivate(TCharacter* i_Character)
{
    // This has to come first, because changeEvent() goes through Character() to find the event.
    TCharacterComponent::OnActivate(i_Character);
    Show();
    changeEvent().Subscribe(this, &TStatBar::onChange);
}

void TStatBar::OnDeactivate()
{
    changeEvent().UnsubscribeAll(this);
}

void TStatBar::Show()
{
    if (m_Root)
        m_Root->SetActive(true);
}

void TStatBar::Hide()
{
    if (m_Root)
        m_Root->SetActive(false);
}

// The share has to be a fraction: 0.4 fills two fifths of the bar, while anything from 1 upwards
// fills it.
void TStatBar::onChange()
{
    if (m_ProgressBar)
        m_ProgressBar->SetProgress(Math::Clamp01(share()));
}

Event<>& HealthBar::changeEvent() const
{
    return Character()->GetCombat()->GetHealth().OnHealthUpdate;
}

float HealthBar::share() const
{
    const auto& health = Character()->GetCombat()->GetHealth();
    // With 30 health left of 120 the share is 0.25.
    return Math::SafeDivide(health.CurrentHealth(), health.MaxHealth());
}

Event<>& EnergyBar::changeEvent() const
{
    return Character()->GetCombat()->GetEnergy().OnEnergyChange;
}

float EnergyBar::share() const
{
    return Character()->GetCombat()->GetEnergy().Percent();
}
}
