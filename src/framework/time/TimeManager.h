#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/services/Singleton.h"

namespace Ravix::Game::Managers
{
/// Owns the time scale in play: hit pauses and slow motion are requests on numbered layers. All times are unscaled
/// seconds, and a negative duration lasts until the layer is set again.
class TimeManager : public RavixSDK::Singleton<TimeManager>
{
public:
    static constexpr float PHYSICS_TIME_STEP = 0.02f;
    static constexpr float EPSILON = 0.01f;

    void OnFrame() override { recalculate(); }

    void SetTimeScale(float i_TimeScale, int i_Layer) { SetTimeScale(i_TimeScale, ForEver, i_Layer); }
    void SetTimeScale(float i_TimeScale, float i_Duration, int i_Layer);
    void SetTimeScale(float i_TimeScale, float i_Duration, float i_Delay, int i_Layer);

    /// These glide from the present scale, starting with the next frame.
    void SetSmoothTimeScale(float i_TimeScale, float i_Transition, int i_Layer);
    void SetSmoothTimeScale(float i_TimeScale, float i_Transition, float i_Duration, int i_Layer);
    void SetSmoothTimeScale(float i_TimeScale, float i_Transition, float i_Duration, float i_Delay, int i_Layer);

private:
    static constexpr float ForEver = -1.0f;

    struct TimeData
    {
        bool IsInDelay() const { return elapsed() < 0.0f; }
        bool TimeRanOut() const { return m_Duration >= 0.0f && elapsed() > m_Duration; }
        float Get() const;
        float elapsed() const { return static_cast<float>(Time::PreciseNow(eClock::Unscaled) - m_StartTime) - m_Delay; }

        float m_To;
        float m_From;
        float m_Transition;
        double m_StartTime;
        float m_Duration;
        float m_Delay;
    };
    using TimeDataDictionary = OrderedMap<int, TimeData>;

    void recalculate();

    TimeDataDictionary m_TimeScales;
};
}
