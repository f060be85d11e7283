/*
 * Counts time down or up as its owner ticks it, raising events when running starts or stops.
 */
#include "framework/helpers/Timer.h"

#include "engine/core/Time.h"
#include "engine/core/math/Scalar.h"

namespace Ravix::Game::Helpers
{
void Timer::Start()
{
    m_Time = m_InitialTime;
    // A restart while running raises nothing; a start after `Pause` does raise.
    if (!std::exchange(m_IsRunning, true))
        OnTimerStart.Raise();
}

void Timer::Stop()
{
    if (std::exchange(m_IsRunning, false))
        OnTimerStop.Raise();
}

float Timer::Progress() const
{
    return Math::SafeDivide(m_Time, m_InitialTime);
}

void CountdownTimer::Tick(float i_DeltaTime)
{
    if (!IsRunning())
        return;
    if (!IsFinished())
        m_Time -= i_DeltaTime;
    // Tested again after the step: 0.5 less 0.6 leaves -0.1 and stops in the same tick.
    if (IsFinished())
        Stop();
}

void CountdownTimer::Tick()
{
    Tick(Time::Delta());
}

void StopwatchTimer::Tick(float i_DeltaTime)
{
    if (IsRunning())
        m_Time += i_DeltaTime;
}
}
