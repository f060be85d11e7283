#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class CanvasGroup;

/// Fades a canvas group in each time it is enabled.
class FadeWhenEnabled : public Component
{
public:
    static void Describe(Fields<FadeWhenEnabled>& i_Fields);

    void OnEnabled() override;
    void SetRefs() override;

private:
    Handle<CanvasGroup> m_CanvasGroup;
    float m_FromValue = 0.0f;
    float m_FadeInDelay = 0.0f;
    float m_FadeInDuration = 0.0f;
    eEase m_FadeInEase = DefaultEase;
    Tween m_FadeTween;
};
