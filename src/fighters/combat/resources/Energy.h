#pragma once

#include "engine/core/Event.h"
#include "fighters/combat/CombatTypes.h"

#include <optional>

namespace Ravix::Game::Combats::Energy
{
class IEnergy
{
public:
    virtual ~IEnergy() = default;
    virtual float GetEnergy() const = 0;
    /// Seconds without recovery after each spend.
    virtual float GetCoolDown() const = 0;
    /// Units a second.
    virtual float GetRecovery() const = 0;
};

class EnergyData final : public IEnergy
{
public:
    explicit EnergyData(float i_Energy = 10.0f, float i_CoolDown = 1.0f, float i_Recovery = 1.0f)
        : m_Energy(i_Energy), m_CoolDown(i_CoolDown), m_Recovery(i_Recovery)
    {
    }

    static EnergyData Create(float i_Energy, float i_CoolDown, float i_Recovery)
    {
        return EnergyData(i_Energy, i_CoolDown, i_Recovery);
    }

    float GetEnergy() const override { return m_Energy; }
    float GetCoolDown() const override { return m_CoolDown; }
    float GetRecovery() const override { return m_Recovery; }

private:
    float m_Energy;
    float m_CoolDown;
    float m_Recovery;
};

/// Stamina: strikes and rolls spend it, and it refills after a pause.
class Energy
{
public:
    void OnEnabled(Characters::TCharacter* i_Character);
    /// Copies the data and fills up. Without data, the next step leaves no energy.
    void SetEnergy(const IEnergy* i_Data);

    float MaximumEnergy() const { return m_MaxEnergy; }
    void SetMaximumEnergy(float i_Value) { m_MaxEnergy = std::max(i_Value, 0.0f); }
    float CurrentEnergy() const { return m_CurEnergy; }
    void SetCurrentEnergy(float i_Value);
    /// From 0 to 1.
    float Percent() const;
    /// Any energy at all pays for an action, however dear.
    bool CanUseEnergy() const { return m_CurEnergy > 0.0f; }

    void ReduceEnergy(float i_Value);
    /// The late-frame step.
    void CalculateEnergy();

    /// After every change and every step.
    Event<> OnEnergyChange;
    float LastReductionTime = -999.0f; ///< On the fighter's clock.
    bool UseUnlimitedEnergy = false;

private:
    Handle<Characters::TCharacter> m_Character;
    std::optional<EnergyData> m_Energy;
    float m_MaxEnergy = 0.0f;
    float m_CurEnergy = 0.0f;
};
}
