#pragma once

#include "engine/core/Event.h"

namespace Ravix::Game::Helpers
{
/// Seconds counted by whoever ticks it.
class Timer
{
public:
    virtual ~Timer() = default;

    virtual void Tick(float i_DeltaTime) = 0;

    /// Goes back to the initial time, also when it is running.
    void Start();
    void Stop();
    /// These two raise no event.
    void Pause() { m_IsRunning = false; }
    void Resume() { m_IsRunning = true; }

    bool IsRunning() const { return m_IsRunning; }
    float GetTime() const { return m_Time; }
    /// The time as a fraction of the initial time; 0 when that is 0.
    float Progress() const;

    Event<> OnTimerStart;
    Event<> OnTimerStop;

protected:
    explicit Timer(float i_Value) : m_InitialTime(i_Value) {}

    float m_InitialTime;
    float m_Time = 0.0f;

private:
    bool m_IsRunning = false;
};

/// Stops when it runs out.
class CountdownTimer final : public Timer
{
public:
    explicit CountdownTimer(float i_Value) : Timer(i_Value) {}

    void Tick(float i_DeltaTime) override;
    /// By this frame's scaled time.
    void Tick();

    bool IsFinished() const { return m_Time <= 0.0f; }
    void Reset() { m_Time = m_InitialTime; }
    void Reset(float i_NewTime) { m_InitialTime = m_Time = i_NewTime; }
};

class StopwatchTimer final : public Timer
{
public:
    StopwatchTimer() : Timer(0.0f) {}

    void Tick(float i_DeltaTime) override;
    void Reset() { m_Time = 0.0f; }
};
}
