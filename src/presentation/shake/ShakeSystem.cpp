/*
 * Moves a shake's weight toward its target while the noise runs on beneath it. A sustained shake
 * aims at 1 and a timed burst at 0, and Stop turns either toward 0. The shake is complete once
 * weight and target are both 0.
 */
#include "presentation/shake/ShakeSystem.h"

#include "engine/core/Time.h"

namespace Ravix::Game::Cameras::TransformShake
{
ShakeSystem::ShakeSystem(int i_Layer, float i_Delay, float i_Transition, float i_Duration, const ShakeEffect& i_Effect)
    : m_TransitionIn(i_Transition), m_TransitionOut(i_Duration), m_ShakeEffect(i_Effect),
      m_CurrentWeight(i_Transition == 0.0f ? 1.0f : 0.0f), m_TargetWeight(i_Duration <= 0.0f ? 1.0f : 0.0f),
      m_HoldTransitionInUntil(Time::Now() + i_Delay), m_Layer(i_Layer)
{
}

ShakeSystem ShakeSystem::Sustain(int i_Layer, float i_Delay, float i_Transition, const ShakeEffect& i_Effect)
{
    // The negative duration makes the target weight 1; Stop later puts a real fall time in its
    // place.
    return {i_Layer, i_Delay, i_Transition, -1.0f, i_Effect};
}

ShakeSystem ShakeSystem::Burst(float i_Delay, float i_Duration, const ShakeEffect& i_Effect)
{
    return {0, i_Delay, 0.0f, i_Duration, i_Effect};
}

void ShakeSystem::Update(const Transform& i_Shaken)
{
    m_ShakeEffect.Update(i_Shaken);

    if (Time::Now() >= std::max(m_HoldTransitionInUntil, m_HoldTransitionOutUntil))
    {
        const float seconds = m_TargetWeight > m_CurrentWeight ? m_TransitionIn : m_TransitionOut;
        // Over 0.5 seconds, a frame of 0.1 moves the weight by 0.2. With no transition time it
        // jumps at once.
        const float step = seconds > 0.0f ? Time::Delta() / seconds : 1.0f;
        m_CurrentWeight = Math::MoveTowards(m_CurrentWeight, m_TargetWeight, step);
    }
    // A sustained shake waiting to rise also weighs 0, so the target has to be tested too.
    if (m_CurrentWeight == 0.0f && m_TargetWeight == 0.0f)
        m_IsComplete = true;
}

void ShakeSystem::Stop(float i_Delay, float i_Transition)
{
    m_TransitionOut = i_Transition;
    m_HoldTransitionOutUntil = Time::Now() + i_Delay;
    m_TargetWeight = 0.0f;
}
}
