/*
 * Sets an authored state on a controller's state player. `Describe` registers the authored fields,
 * and `Run` passes them on in one call, without keeping anything about the result.
 */
#include "animation/players/PlayStateAnimation.h"

#include "animation/AnimationController.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Animation::AnimationSystem
{
REGISTER_TYPE(PlayStateAnimation);

void PlayStateAnimation::Describe(Fields<PlayStateAnimation>& i_Fields)
{
    i_Fields.Add("m_StateData", &PlayStateAnimation::m_StateData)
        .Add("m_Layer", &PlayStateAnimation::m_Layer)
        .Add("m_BlendMode", &PlayStateAnimation::m_BlendMode)
        .Add("m_Delay", &PlayStateAnimation::m_Delay)
        .Add("m_Speed", &PlayStateAnimation::m_Speed)
        .Add("m_Weight", &PlayStateAnimation::m_Weight)
        .Add("m_TransitionIn", &PlayStateAnimation::m_TransitionIn);
}

void PlayStateAnimation::Run(AnimationController* i_Controller) const
{
    // An invalid state is skipped, so the controller keeps what it has. The last config value is
    // fixed at zero, as no field here authors it.
    if (i_Controller && i_Controller->States() && m_StateData.IsValid())
        i_Controller->States()->SetState(m_StateData, m_Layer, m_BlendMode,
                                         {m_Delay, m_Speed, m_Weight, m_TransitionIn, 0.0f});
}
}
