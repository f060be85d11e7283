#pragma once

#include "fighters/combat/guard/IShield.h"
#include "fighters/combat/input/ActionInput.h"

namespace Ravix::Game::Combats::Block
{
/// A fighter's guard. No control raises it, so in play it stays down.
class Block
{
public:
    void OnEnabled(Characters::TCharacter* i_Character);
    void OnDisabled() { LowerGuard(); }

    bool IsBlocking() const { return m_IsBlocking; }
    void RaiseGuard();
    void LowerGuard();
    /// Stops the shield's pose even if the guard was down.
    void ForceLowerGuard();

    Shield::IShield* GetShield() const { return m_Shield; }
    void SetShield(Shield::IShield* i_Shield);

    void ReduceDefense(float i_Value);
    /// The shield that took the hit, or null.
    Shield::IShield* GetBlock(const Shield::ShieldInput& i_Input, const Commands::Args& i_Args,
                              Shield::ShieldOutput& o_Output);

    Event<> OnDefenceChange;
    /// Made anew whenever the guard is enabled.
    std::unique_ptr<Combats::Input::ActionInput> Input;

    // On the fighter's clock.
    float RaiseStartTime = 0.0f;
    float BlockHitTime = 0.0f;
    float LastBlockTime = -999.0f;
    float LastParryTime = -999.0f;
    float LastBreakTime = -999.0f;

private:
    bool m_IsBlocking = false;
    Handle<Characters::TCharacter> m_Character;
    Handle<Shield::IShield> m_Shield;
};
}
