/*
 * Picks how a victim takes a hit and plays it. CanRun chooses an item by the strike's index; Run
 * turns the character, cross-fades to a clip of that item and hands the gesture to a coroutine,
 * which runs the enter commands, waits, then runs the exit commands. A null item means that there
 * is nothing to play, and Run answers it with None.
 */
#include "fighters/combat/reaction/Reaction.h"

#include "animation/AnimationController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/BodyMask.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/reaction/ReactionItem.h"
#include "fighters/kernel/ICharacterKernel.h"
#include "framework/services/ApplicationManager.h"

namespace Ravix::Game::Combats::Reaction
{
REGISTER_TYPE(Reaction);
REGISTER_TYPE(StrikeReaction);

using namespace Animation::AnimationSystem;
using Characters::TCharacter;
using Commands::Args;

namespace
{
// The push is in the character's own space, so the facing goes through its transform before it
// becomes a rotation. A push of (1, 0, 0) comes from the left, and AgainstDirection then looks
// along (-1, 0, 0), to the left. A purely vertical push flattens to zero and leaves the facing
// alone.
void Turn(const TCharacter& i_Character, const Vector3& i_Push, eReactionRotation i_Rotation)
{
    const Vector3 push = Normalized(Flattened(i_Push));
    Characters::IUnitDriver* driver = Characters::DriverOf(&i_Character);
    if (!driver || push == Zero || i_Rotation == eReactionRotation::None)
        return;
    const Vector3 facing = i_Rotation == eReactionRotation::AgainstDirection ? -push : push;
    driver->SetRotation(LookRotation(i_Character.GetTransform()->TransformDirection(facing)));
}
}

IReaction::Item ReactionItemList::Get(int i_Index) const
{
    return i_Index >= 0 && i_Index < std::ssize(m_ReactionsList) ? m_ReactionsList[i_Index].GetReaction() : nullptr;
}

void Reaction::Describe(Fields<Reaction>& i_Fields)
{
    i_Fields.Add("m_Reactions", &Reaction::m_Reactions)
        .Add("m_OnEnter", &Reaction::m_OnEnter)
        .Add("m_OnExit", &Reaction::m_OnExit);
}

IReaction::Item Reaction::CanRun(TCharacter* i_Character, const Args& /*i_Args*/, const ReactionInput& i_Input) const
{
    return i_Character ? m_Reactions.Get(i_Input.StrikeIndex) : nullptr;
}

ReactionOutput Reaction::Run(TCharacter* i_Character, const Args& i_Args, const ReactionInput& i_Input)
{
    // Without a chosen item the first of the list plays, whatever the strike index says.
    return Run(i_Character, i_Args, i_Input, GetReactionItem());
}

ReactionOutput Reaction::Run(TCharacter* i_Character, const Args& i_Args, const ReactionInput& i_Input,
                             const Item& i_Item)
{
    if (!i_Character || !i_Item)
        return ReactionOutput::None;

    Turn(*i_Character, i_Input.Direction, i_Item->Rotation());
    // Asked once and kept: another call could pick another clip, and the gesture and the returned
    // length must agree.
    AnimationClip* clip = i_Item->GetAnimationClip();
    const AnimationController* controller = i_Character->GetAnimationController();
    if (!clip || !controller || !controller->Gestures())
    {
        // With no gesture there is no end to wait for, so play is not started and the item's own
        // commands do not run.
        m_OnEnter.Run(i_Args);
        return ReactionOutput::None;
    }

    const GestureConfig config(0.0f, clip->Length(), i_Item->Speed(), i_Item->UseRootMotion(), i_Item->TransitionIn(),
                               i_Item->TransitionOut(), i_Item->GestureType());
    play(controller->Gestures()->CrossFade(clip, i_Item->Mask(), eBlendMode::Blend, config, true), i_Item, i_Args);
    return {clip->Length(), i_Item->Speed(), i_Item->CancelTime(), i_Item->Gravity(), this, i_Item};
}

void Reaction::SetupReaction(std::vector<ReactionSelectionData> i_List)
{
    m_Reactions.SetReactions(std::move(i_List));
}

// The item and the arguments are taken by value, since the coroutine outlives the call and
// references could dangle. The reaction itself is not copied and must live until the gesture ends.
Routine Reaction::play(Task<> i_Gesture, Item i_Item, Args i_Args) const
{
    m_OnEnter.Run(i_Args);
    i_Item->OnEnter(i_Args);
    // The gesture may end in a frame that makes nothing else, so what its end runs is copied now.
    m_OnExit.Prepare();
    i_Item->PrepareExit();
    co_await i_Gesture;
    if (RavixSDK::ApplicationManager::IsExiting())
        co_return;
    m_OnExit.Run(i_Args);
    i_Item->OnExit(i_Args);
}
}
