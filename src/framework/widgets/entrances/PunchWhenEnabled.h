/*
 * Holds the punch settings, the running tween and the scale to return to once the punch is
 * complete.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Jolts its object's scale each time it is enabled.
class PunchWhenEnabled : public Component
{
public:
    static void Describe(Fields<PunchWhenEnabled>& i_Fields);

    void OnCreated() override;
    void OnEnabled() override;

private:
    void restoreScale();

    Vector3 m_Power = Zero;
    float m_Duration = 0.0f;
    int m_Vibration = 10;
    float m_Elasticity = 1.0f;
    float m_Delay = 0.0f;
    // OnCreated replaces this with the object's own scale.
    Vector3 m_OriginalScale = One;
    Tween m_PunchTween;
};
