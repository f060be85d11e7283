/*
 * Judges hits on a raised guard, plays the answer to them and drives the guard's pose. CanDefend
 * gives the verdict and charges the energy; OnDefend then acts on that verdict, and both reach the
 * guard through the defender's combat. OnRaise and OnLower work on the same animation layer, so
 * lowering stops the pose that raising began. A response runs its reaction, if it has one, and
 * then its commands.
 */
#include "fighters/combat/guard/Shield.h"

#include "animation/AnimationController.h"
#include "engine/core/data/Fields.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "fighters/combat/reaction/Reaction.h"
#include "fighters/settings/CharacterDataEditor.h"

namespace Ravix::Game::Combats::Shield
{
REGISTER_TYPE(Shield);

using namespace Animation::AnimationSystem;
using Characters::TCharacter;
using Commands::Args;

namespace
{
constexpr int PoseLayer = 1;

// Null without an animation controller, in which case raising and lowering the guard show no pose.
StateOutput* StatesOf(const TCharacter& i_Character)
{
    const AnimationController* controller = i_Character.GetAnimationController();
    return controller ? controller->States() : nullptr;
}
}

void TShieldResponse::Describe(Fields<TShieldResponse>& i_Fields)
{
    i_Fields.Add("m_Reaction", &TShieldResponse::m_Reaction)
        .Add("m_Effect", &TShieldResponse::m_Effect)
        .Add("m_OnActivation", &TShieldResponse::m_OnActivation);
}

void TShieldResponse::Run(const Args& i_Args, const ShieldOutput& /*i_Output*/,
                          const Reaction::ReactionInput& i_Reaction) const
{
    if (m_Reaction)
        m_Reaction->Run(i_Args.GetComponentFromSelf<TCharacter>(), i_Args, i_Reaction);
    m_OnActivation.Run(i_Args);
}

void Shield::Describe(Fields<Shield>& i_Fields)
{
    i_Fields.Add("m_State", &Shield::m_State)
        .Add("m_Speed", &Shield::m_Speed)
        .Add("m_TransitionIn", &Shield::m_TransitionIn)
        .Add("m_TransitionOut", &Shield::m_TransitionOut)
        .Add("m_Block", &Shield::m_Block)
        .Add("m_Break", &Shield::m_Break);
}

ShieldOutput Shield::CanDefend(TCharacter& i_Character, const Args& /*i_Args*/, const ShieldInput& i_Input)
{
    Block::Block& guard = i_Character.GetCombat()->GetBlock();
    if (!guard.IsBlocking())
        return ShieldOutput::NoBlock;

    // The -1 marks an unknown raise time, and the test against zero below keeps it from counting
    // as a parry.
    const float elapsed = guard.RaiseStartTime >= 0.0f ? i_Character.GetTime().GetTime() - guard.RaiseStartTime : -1.0f;
    // A parry returns before any energy is spent. With a ParryTime of 0.2, a player's guard raised
    // at 10.0 parries a hit at 10.1, while a hit at 10.3 goes on to the energy check.
    if (i_Character.IsPlayer() && elapsed >= 0.0f && elapsed <= Datas::CharacterDataEditor::Get().ParryTime)
        return {true, i_Input.Point, elapsed, eBlockType::Parry};

    guard.ReduceDefense(i_Input.Power);
    // Asked after the cost is taken, so the hit that uses up the energy already breaks the guard,
    // not the one after it.
    const bool holds = i_Character.GetCombat()->GetEnergy().CanUseEnergy();
    return {holds, i_Input.Point, elapsed, holds ? eBlockType::Block : eBlockType::Break};
}

void Shield::OnDefend(const Args& i_Args, const ShieldOutput& i_Output, const Reaction::ReactionInput& i_Reaction)
{
    if (i_Output.Type == eBlockType::Block)
        m_Block.Run(i_Args, i_Output, i_Reaction);
    else if (i_Output.Type == eBlockType::Break)
    {
        // Lowered before the response runs, so the guard's pose is already being stopped when the
        // break reaction starts.
        if (const TCharacter* defender = i_Args.GetComponentFromSelf<TCharacter>())
            defender->GetCombat()->GetBlock().LowerGuard();
        m_Break.Run(i_Args, i_Output, i_Reaction);
    }
}

void Shield::OnRaise(TCharacter& i_Character)
{
    if (StateOutput* states = StatesOf(i_Character))
        states->SetState(m_State, PoseLayer, eBlendMode::Blend,
                         StateConfig(0.0f, m_Speed, 1.0f, m_TransitionIn, m_TransitionOut));
}

void Shield::OnLower(TCharacter& i_Character)
{
    if (StateOutput* states = StatesOf(i_Character))
        states->Stop(PoseLayer, 0.0f, m_TransitionOut);
}
}
