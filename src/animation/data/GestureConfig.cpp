/*
 * Describes a gesture's fields, after those of its base, and builds one from given timings.
 */
#include "animation/data/GestureConfig.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Animation::AnimationSystem
{
void GestureConfig::Describe(Fields<GestureConfig>& i_Fields)
{
    i_Fields.Base<TAnimConfig>().Add("m_GestureType", &GestureConfig::m_GestureType);
}

// Transitions are stored uncut and limited on reading: 0.5 with a duration of 0.2 reads as 0.2.
GestureConfig::GestureConfig(float i_DelayIn, float i_Duration, float i_Speed, bool i_RootMotion, float i_TransitionIn,
                             float i_TransitionOut, eGestureType i_GestureType)
    : TAnimConfig(i_DelayIn, i_Duration, i_Speed, i_RootMotion, i_TransitionIn, i_TransitionOut),
      m_GestureType(i_GestureType)
{
}
}
