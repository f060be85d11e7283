#pragma once

#include "presentation/shake/ShakeEffect.h"

namespace Ravix::Game::Cameras::TransformShake
{
/// One running shake: an effect under a weight that rises, holds and falls. Times are scaled seconds.
class ShakeSystem
{
public:
    /// Waits out the delay, rises over the transition and stays until it is stopped.
    static ShakeSystem Sustain(int i_Layer, float i_Delay, float i_Transition, const ShakeEffect& i_Effect);
    /// Starts at full weight, holds it for the delay and falls over the duration; with none it stays until stopped.
    static ShakeSystem Burst(float i_Delay, float i_Duration, const ShakeEffect& i_Effect);

    int Layer() const { return m_Layer; }
    bool IsComplete() const { return m_IsComplete; }

    float WeightPosition() const { return m_CurrentWeight * m_ShakeEffect.PositionWeight(); }
    float WeightRotation() const { return m_CurrentWeight * m_ShakeEffect.RotationWeight(); }
    Vector3 ValuePosition() const { return m_ShakeEffect.Value() * WeightPosition(); }
    Vector3 ValueRotation() const { return m_ShakeEffect.Value() * WeightRotation(); }

    void Update(const Transform& i_Shaken);
    void Stop(float i_Delay, float i_Transition);

private:
    ShakeSystem(int i_Layer, float i_Delay, float i_Transition, float i_Duration, const ShakeEffect& i_Effect);

    float m_TransitionIn;
    float m_TransitionOut;
    ShakeEffect m_ShakeEffect;
    float m_CurrentWeight;
    float m_TargetWeight;
    float m_HoldTransitionInUntil;
    float m_HoldTransitionOutUntil = 0.0f;
    int m_Layer;
    bool m_IsComplete = false;
};
}
