/*
 * Describes and sets up the timing that gesture and state configs share.
 */
#include "animation/data/TAnimConfig.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Animation::AnimationSystem
{
void TAnimConfig::Describe(Fields<TAnimConfig>& i_Fields)
{
    i_Fields.Add("m_DelayIn", &TAnimConfig::m_DelayIn)
        .Add("m_Duration", &TAnimConfig::m_Duration)
        .Add("m_Speed", &TAnimConfig::m_Speed)
        .Add("m_RootMotion", &TAnimConfig::m_RootMotion)
        .Add("m_TransitionIn", &TAnimConfig::m_TransitionIn)
        .Add("m_TransitionOut", &TAnimConfig::m_TransitionOut);
}

// Values are kept as given, without a check; GestureConfig limits its transitions when they are
// read. Five of the six parameters are floats, so the compiler won't notice two that are swapped.
TAnimConfig::TAnimConfig(float i_DelayIn, float i_Duration, float i_Speed, bool i_RootMotion, float i_TransitionIn,
                         float i_TransitionOut)
    : m_DelayIn(i_DelayIn), m_Duration(i_Duration), m_Speed(i_Speed), m_RootMotion(i_RootMotion),
      m_TransitionIn(i_TransitionIn), m_TransitionOut(i_TransitionOut)
{
}
}
