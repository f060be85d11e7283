#pragma once

#include "engine/core/Event.h"
#include "fighters/combat/CombatTypes.h"

namespace Ravix::Game::Combats::Health
{
class IHealth
{
public:
    virtual ~IHealth() = default;
    virtual float GetHealth() const = 0;
};

class HealthData final : public IHealth
{
public:
    explicit HealthData(float i_Health = 0.0f) : m_Health(i_Health) {}
    static HealthData Create(float i_Health) { return HealthData(i_Health); }

    float GetHealth() const override { return m_Health; }

private:
    float m_Health;
};

/// What strikes take away. A fighter that has none left is stunned, not dead.
class Health
{
public:
    void OnEnabled(Characters::TCharacter* i_Character);
    /// Takes the maximum from the data and fills up; null changes nothing.
    void SetHealth(const IHealth* i_Data);

    float MaxHealth() const { return m_MaxHealth; }
    void SetMaxHealth(float i_Value) { m_MaxHealth = i_Value; }
    float CurrentHealth() const { return m_CurrentHealth; }
    void SetCurrentHealth(float i_Value);

    void Damage(float i_Amount) { SetCurrentHealth(m_CurrentHealth - i_Amount); }
    /// The late-frame step, which stuns.
    void CalculateHealth();

    /// After every change and every step.
    Event<> OnHealthUpdate;

private:
    float m_MaxHealth = 0.0f;
    float m_CurrentHealth = 0.0f;
    Handle<Characters::TCharacter> m_Character;
};
}
