/*
 * Lists the fields of a state asset and of its entry and exit parts, and passes the save and load
 * hooks on to the subclass while the world is being edited. In play the override controller is
 * handed out as it is, so what writeSlot() put into it is what plays.
 */
#include "animation/data/TAnimationState.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/BodyMask.h"
#include "engine/animation/controller/OverrideController.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/World.h"

namespace Ravix::Animation::AnimationSystem
{
void EntryAnimationClip::Describe(Fields<EntryAnimationClip>& i_Fields)
{
    i_Fields.Add("m_EntryClip", &EntryAnimationClip::m_EntryClip)
        .Add("m_EntryMask", &EntryAnimationClip::m_EntryMask)
        .Add("m_RootMotion", &EntryAnimationClip::m_RootMotion);
}

void ExitAnimationClip::Describe(Fields<ExitAnimationClip>& i_Fields)
{
    i_Fields.Add("m_ExitClip", &ExitAnimationClip::m_ExitClip)
        .Add("m_ExitMask", &ExitAnimationClip::m_ExitMask)
        .Add("m_RootMotion", &ExitAnimationClip::m_RootMotion);
}

// The strings are separate from the member names, so renaming a member doesn't rename its field.
void TAnimationState::Describe(Fields<TAnimationState>& i_Fields)
{
    i_Fields.Add("m_OverrideController", &TAnimationState::m_OverrideController)
        .Add("m_StateMask", &TAnimationState::m_StateMask)
        .Add("m_Entry", &TAnimationState::m_Entry)
        .Add("m_Exit", &TAnimationState::m_Exit);
}

void TAnimationState::OnBeforeSave()
{
    if (World::Options().IsEditing)
        BeforeSerialize();
}

void TAnimationState::OnAfterLoad()
{
    if (World::Options().IsEditing)
        AfterSerialize();
}

Handle<AnimatorController> TAnimationState::StateController() const
{
    return m_OverrideController;
}

// It can be const because the change is made to the controller behind the handle; whoever shares
// that controller gets the new clip too.
void TAnimationState::writeSlot(const char* i_Slot, Handle<AnimationClip> i_Clip) const
{
    if (m_OverrideController)
        m_OverrideController->SetOverride(i_Slot, i_Clip);
}
}
