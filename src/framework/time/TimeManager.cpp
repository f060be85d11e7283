/*
 * Works out one time scale from the requests on all layers and applies it to the clock and the
 * physics step. Setters store a request under its layer, and recalculate() reads them again each
 * frame. Requests are timed on the unscaled clock, so a scale of 0 does not stop its own duration
 * from running out.
 */
#include "framework/time/TimeManager.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Managers
{
REGISTER_TYPE(TimeManager);

float TimeManager::TimeData::Get() const
{
    // Half-way through a glide from 1 to 0.2 this gives 0.6.
    return m_Transition <= EPSILON ? m_To : Math::Lerp(m_From, m_To, elapsed() / m_Transition);
}

void TimeManager::SetTimeScale(float i_TimeScale, float i_Duration, int i_Layer)
{
    SetTimeScale(i_TimeScale, i_Duration, 0.0f, i_Layer);
}

void TimeManager::SetTimeScale(float i_TimeScale, float i_Duration, float i_Delay, int i_Layer)
{
    // The duration counts from the end of the delay: a delay of 0.5 and a duration of 1 last until
    // 1.5 seconds from now.
    m_TimeScales.Set(i_Layer, {i_TimeScale, 1.0f, 0.0f, Time::PreciseNow(eClock::Unscaled), i_Duration, i_Delay});
    recalculate();
}

void TimeManager::SetSmoothTimeScale(float i_TimeScale, float i_Transition, int i_Layer)
{
    SetSmoothTimeScale(i_TimeScale, i_Transition, ForEver, i_Layer);
}

void TimeManager::SetSmoothTimeScale(float i_TimeScale, float i_Transition, float i_Duration, int i_Layer)
{
    SetSmoothTimeScale(i_TimeScale, i_Transition, i_Duration, 0.0f, i_Layer);
}

void TimeManager::SetSmoothTimeScale(float i_TimeScale, float i_Transition, float i_Duration, float i_Delay,
                                     int i_Layer)
{
    if (i_Transition < EPSILON)
        return SetTimeScale(i_TimeScale, i_Duration, i_Layer);
    // The glide starts from the scale at the time of this call, even when a delay holds it back.
    m_TimeScales.Set(
        i_Layer, {i_TimeScale, Time::Scale(), i_Transition, Time::PreciseNow(eClock::Unscaled), i_Duration, i_Delay});
}

void TimeManager::recalculate()
{
    std::optional<float> scale;
    for (const auto& [layer, request] : m_TimeScales)
    {
        if (request.IsInDelay())
            continue;
        // Only the first active layer is capped; each later one replaces the result.
        scale = scale ? request.Get() : std::min(1.0f, request.Get());
        if (request.TimeRanOut())
            m_TimeScales.Remove(layer);
    }
    // The step shrinks with the scale, so physics keeps its number of steps per real second: at
    // 0.5 the step is 0.01.
    Time::SetScale(scale.value_or(1.0f));
    Time::SetFixedStep(scale.value_or(1.0f) * PHYSICS_TIME_STEP);
}
}
