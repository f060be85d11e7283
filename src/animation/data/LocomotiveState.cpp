/*
 * Describes a state with an idle and a move clip, and hands both on by slot.
 */
#include "animation/data/LocomotiveState.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Animation::AnimationSystem
{
REGISTER_TYPE(LocomotiveState);

void LocomotiveState::Describe(Fields<LocomotiveState>& i_Fields)
{
    i_Fields.Base<TAnimationState>()
        .Add("m_IdleClip", &LocomotiveState::m_IdleClip)
        .Add("m_MoveClip", &LocomotiveState::m_MoveClip);
}

void LocomotiveState::BeforeSerialize()
{
    // Each clip goes to writeSlot under its fixed name; an unset one is passed on too.
    writeSlot(CLIPNAME_IDLE, m_IdleClip);
    writeSlot(CLIPNAME_WALK, m_MoveClip);
}
}
