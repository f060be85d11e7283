/*
 * Hands an authored gesture to a controller's gesture player. `Describe` registers the authored
 * fields; `Play` packs the timing ones into a `GestureConfig` and passes it on with the clip, mask
 * and blend mode. The component keeps no record of what it started.
 */
#include "animation/players/PlayGesture.h"

#include "animation/AnimationController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/BodyMask.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Animation::AnimationSystem
{
REGISTER_TYPE(PlayGesture);

void PlayGesture::Describe(Fields<PlayGesture>& i_Fields)
{
    i_Fields.Add("m_AnimationClip", &PlayGesture::m_AnimationClip)
        .Add("m_AvartarMask", &PlayGesture::m_AvartarMask)
        .Add("m_BlendMode", &PlayGesture::m_BlendMode)
        .Add("m_DelayIn", &PlayGesture::m_DelayIn)
        .Add("m_Speed", &PlayGesture::m_Speed)
        .Add("m_UseRootMotion", &PlayGesture::m_UseRootMotion)
        .Add("m_TransitionIn", &PlayGesture::m_TransitionIn)
        .Add("m_TransitionOut", &PlayGesture::m_TransitionOut)
        .Add("m_StopPreviousGesture", &PlayGesture::m_StopPreviousGesture);
}

void PlayGesture::Play(AnimationController* i_Controller) const
{
    // The clip must be set, since its length is read below. The mask isn't checked and goes on as
    // it is, null or not.
    if (!i_Controller || !i_Controller->Gestures() || !m_AnimationClip)
        return;
    // The length is the clip's own, not divided by `m_Speed`.
    const GestureConfig config(m_DelayIn, m_AnimationClip->Length(), m_Speed, m_UseRootMotion, m_TransitionIn,
                               m_TransitionOut);
    i_Controller->Gestures()->CrossFade(m_AnimationClip, m_AvartarMask, m_BlendMode, config, m_StopPreviousGesture);
}
}
