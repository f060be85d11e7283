/*
 * Describes a state's weight along with the shared timing, and builds one from given values.
 */
#include "animation/data/StateConfig.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Animation::AnimationSystem
{
void StateConfig::Describe(Fields<StateConfig>& i_Fields)
{
    i_Fields.Base<TAnimConfig>().Add("m_Weight", &StateConfig::m_Weight);
}

// The fixed 0.0f is the duration, where 0 means no end.
StateConfig::StateConfig(float i_DelayIn, float i_Speed, float i_Weight, float i_TransitionIn, float i_TransitionOut)
    : TAnimConfig(i_DelayIn, 0.0f, i_Speed, false, i_TransitionIn, i_TransitionOut), m_Weight(i_Weight)
{
}
}
