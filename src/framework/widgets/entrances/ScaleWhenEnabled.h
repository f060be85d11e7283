#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Grows its object to its authored scale each time it is enabled.
class ScaleWhenEnabled : public Component
{
public:
    static void Describe(Fields<ScaleWhenEnabled>& i_Fields);

    void OnCreated() override;
    void OnEnabled() override;

private:
    float m_ScaleFrom = 0.0f;
    float m_ScaleDelay = 0.0f;
    float m_ScaleDuration = 0.0f;
    eEase m_ScaleEase = DefaultEase;
    Vector3 m_OriginalScale = One;
    Tween m_ScaleTween;
};
