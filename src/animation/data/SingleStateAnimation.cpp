/*
 * Describes a state that has one clip of its own beside the base's fields.
 */
#include "animation/data/SingleStateAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Animation::AnimationSystem
{
REGISTER_TYPE(SingleStateAnimation);

void SingleStateAnimation::Describe(Fields<SingleStateAnimation>& i_Fields)
{
    i_Fields.Base<TAnimationState>().Add("m_StateClip", &SingleStateAnimation::m_StateClip);
}

// The clip goes to the one slot "DefaultAction", even when it is unset.
void SingleStateAnimation::BeforeSerialize()
{
    writeSlot("DefaultAction", m_StateClip);
}
}
