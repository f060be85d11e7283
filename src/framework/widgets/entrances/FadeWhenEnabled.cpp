/*
 * Each enabling replaces the previous fade with a new one that takes the canvas group from
 * m_FromValue to 1, using the set delay, duration and ease.
 */
#include "framework/widgets/entrances/FadeWhenEnabled.h"

#include "engine/core/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

REGISTER_TYPE(FadeWhenEnabled);

void FadeWhenEnabled::Describe(Fields<FadeWhenEnabled>& i_Fields)
{
    i_Fields.Add("m_CanvasGroup", &FadeWhenEnabled::m_CanvasGroup)
        .Add("m_FromValue", &FadeWhenEnabled::m_FromValue)
        .Add("m_FadeInDelay", &FadeWhenEnabled::m_FadeInDelay)
        .Add("m_FadeInDuration", &FadeWhenEnabled::m_FadeInDuration)
        .Add("m_FadeInEase", &FadeWhenEnabled::m_FadeInEase);
}

void FadeWhenEnabled::SetRefs()
{
    m_CanvasGroup = GetComponentInChildren<CanvasGroup>(true);
}

void FadeWhenEnabled::OnEnabled()
{
    // An earlier fade may still be waiting or running, and two tweens would both write the group's
    // alpha.
    m_FadeTween.Kill();
    m_FadeTween = Tweens::Fade(m_CanvasGroup, 1.0f, m_FadeInDuration)
                      .From(m_FromValue)
                      .SetDelay(m_FadeInDelay)
                      .SetEase(m_FadeInEase);
}
