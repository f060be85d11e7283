#pragma once

#include "engine/core/Event.h"
#include "fighters/combat/CombatTypes.h"

namespace Ravix::Game::Combats::Supers
{
/// The meter that fills with time and pays for a super.
class Super
{
public:
    static constexpr float FullValue = 100.0f;

    void OnEnabled(Characters::TCharacter* i_Character);
    /// Empties the meter, which then gains this much a second.
    void SetSuper(float i_Recovery);

    float MaximumValue() const { return m_MaxValue; }
    void SetMaximumValue(float i_Value) { m_MaxValue = std::max(i_Value, 0.0f); }
    float CurrentValue() const { return m_CurValue; }
    void SetCurrentValue(float i_Value);
    bool CanUseSuper() const { return m_MaxValue <= m_CurValue; }

    void ReduceEnergy(float i_Value);
    /// The late-frame step.
    void CalculateValue();

    /// After every change and every step.
    Event<> OnSuperChange;
    float LastUseTime = -999.0f; ///< On the fighter's clock.

private:
    Handle<Characters::TCharacter> m_Character;
    float m_Recovery = 0.0f;
    float m_MaxValue = 0.0f;
    float m_CurValue = 0.0f;
};
}
