/*
 * Keeps the state of a fighter's guard and puts hits on it to the shield. OnEnabled has to come
 * first, as it supplies the character whose clock stamps the times. Raising and lowering flip one
 * flag and let the shield start or stop its pose. GetBlock asks the shield for a verdict and
 * records when a block, parry or break last happened.
 */
#include "fighters/combat/guard/Block.h"

#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"

namespace Ravix::Game::Combats::Block
{
namespace
{
constexpr float BufferWindow = 0.5f;
// Must stay negative: Shield::CanDefend reads a RaiseStartTime below zero as unknown.
constexpr float Never = -9999.0f;
}

void Block::OnEnabled(Characters::TCharacter* i_Character)
{
    m_Character = i_Character;
    m_IsBlocking = false;
    LastParryTime = RaiseStartTime = BlockHitTime = Never;
    Input = std::make_unique<Combats::Input::ActionInput>(i_Character, BufferWindow);
}

void Block::RaiseGuard()
{
    if (m_IsBlocking)
        return;
    RaiseStartTime = ClockOf(m_Character).GetTime();
    m_IsBlocking = true;
    if (m_Shield && m_Character)
        m_Shield->OnRaise(*m_Character);
}

void Block::LowerGuard()
{
    if (m_IsBlocking)
        ForceLowerGuard();
}

void Block::ForceLowerGuard()
{
    m_IsBlocking = false;
    if (m_Shield && m_Character)
        m_Shield->OnLower(*m_Character);
}

void Block::SetShield(Shield::IShield* i_Shield)
{
    // Lowered first, while the old shield can still stop its pose.
    if (!i_Shield)
        LowerGuard();
    m_Shield = i_Shield;
}

void Block::ReduceDefense(float i_Value)
{
    if (m_Character)
        m_Character->GetCombat()->GetEnergy().ReduceEnergy(i_Value);
}

Shield::IShield* Block::GetBlock(const Shield::ShieldInput& i_Input, const Commands::Args& i_Args,
                                 Shield::ShieldOutput& o_Output)
{
    o_Output = Shield::ShieldOutput::NoBlock;
    if (!m_Shield || !m_Character)
        return nullptr;

    // Stamped before the verdict, so even a hit that the shield lets through updates it.
    BlockHitTime = m_Character->GetTime().GetTime();
    o_Output = m_Shield->CanDefend(*m_Character, i_Args, i_Input);
    switch (o_Output.Type)
    {
    case Shield::eBlockType::None:
        return nullptr;
    case Shield::eBlockType::Block:
        LastBlockTime = BlockHitTime;
        break;
    case Shield::eBlockType::Parry:
        LastParryTime = BlockHitTime;
        break;
    case Shield::eBlockType::Break:
        LastBreakTime = BlockHitTime;
        break;
    }
    // A break returns the shield too, although its IsBlocked is false, so that the break response
    // can still be run.
    return m_Shield;
}
}
