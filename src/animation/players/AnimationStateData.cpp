/*
 * Describes a state with its layer and blend settings as data, and plays it on a controller's
 * state output.
 */
#include "animation/players/AnimationStateData.h"

#include "animation/AnimationController.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Game::Datas
{
void AnimationStateData::Describe(Fields<AnimationStateData>& i_Fields)
{
    i_Fields.Add("m_State", &AnimationStateData::m_State)
        .Add("m_Layer", &AnimationStateData::m_Layer)
        .Add("m_BlendMode", &AnimationStateData::m_BlendMode)
        .Add("m_DelayIn", &AnimationStateData::m_DelayIn)
        .Add("m_Speed", &AnimationStateData::m_Speed)
        .Add("m_Weight", &AnimationStateData::m_Weight)
        .Add("m_TransitionIn", &AnimationStateData::m_TransitionIn)
        .Add("m_TransitionOut", &AnimationStateData::m_TransitionOut);
}

void AnimationStateData::Play(Animation::AnimationSystem::AnimationController* i_Controller) const
{
    // Without a controller or its state output, nothing happens. The task that SetState() returns
    // is dropped, so the caller can't wait for the state.
    if (i_Controller && i_Controller->States())
        i_Controller->States()->SetState(m_State, m_Layer, m_BlendMode,
                                         {m_DelayIn, m_Speed, m_Weight, m_TransitionIn, m_TransitionOut});
}
}
