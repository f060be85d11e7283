/*
 * Plays the roll's clip as a gesture and returns the fighter to free movement once that gesture
 * ends. `setRolling` switches layer, movement and root motion together, and the exit hook reverts
 * them however the roll ended. The wait is a coroutine that can outlast its roll, so each roll
 * carries a number.
 */
#include "fighters/states/TRollState.h"

#include "animation/AnimationController.h"
#include "engine/animation/AnimationClip.h"
#include "fighters/character/TCharacter.h"
#include "fighters/character/eLayer.h"
#include "fighters/kernel/ICharacterKernel.h"
#include "fighters/settings/CharacterDataEditor.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/services/ApplicationManager.h"

namespace Ravix::Game::Characters
{
using namespace Animation::AnimationSystem;

void TRollState::WhenEnter(IStateMachine&)
{
    setRolling(true);

    const auto& roll = Datas::CharacterDataEditor::Get().Roll;
    const AnimationController* animation = Character()->GetAnimationController();
    Task<> gesture;
    if (roll.Clip && animation && animation->Gestures())
    {
        GestureConfig config = roll.Config;
        config.SetDuration(roll.Clip->Length());
        gesture = animation->Gestures()->CrossFade(roll.Clip, nullptr, eBlendMode::Blend, config, true);
    }
    finishAfter(gesture, ++m_Rolls);
}

void TRollState::WhenExit(IStateMachine&)
{
    setRolling(false);
}

void TRollState::setRolling(bool i_IsRolling)
{
    using Enums::eLayer;
    // Leaving a roll sets the default layer, not the one the fighter had before.
    Character()->GetSceneObject()->SetLayer(LayerNumber(i_IsRolling ? eLayer::Invisible : eLayer::Default));
    if (IUnitMotion* motion = MotionOf(Character()))
        motion->SetCanMove(i_IsRolling);
    if (AnimationController* animation = Character()->GetAnimationController())
        animation->UseRootMotion(i_IsRolling, false);
}

Routine TRollState::finishAfter(Task<> i_Gesture, int i_Roll)
{
    co_await i_Gesture;
    // If roll 1 is cut short by roll 2, `m_Rolls` is 2 when the first gesture ends, so its 1 no
    // longer matches and roll 2 goes on.
    if (IsActive() && i_Roll == m_Rolls && !RavixSDK::ApplicationManager::IsExiting())
        m_StateMachine->ToMove();
}
}
