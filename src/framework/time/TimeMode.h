#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

class DataReader;

namespace Ravix::Commands
{
/// Which clock a timed operation reads. In content it is the mode's name.
class TimeMode
{
public:
    enum class eUpdateMode
    {
        GameTime,
        UnscaledTime
    };
    BOOST_DESCRIBE_NESTED_ENUM(eUpdateMode, GameTime, UnscaledTime)

    static void Describe(Fields<TimeMode>& i_Fields);
    void FromShorthand(const DataReader& i_Data);

    constexpr TimeMode(eUpdateMode i_Mode = eUpdateMode::GameTime) : m_UpdateTime(i_Mode) {}

    eUpdateMode UpdateTime() const { return m_UpdateTime; }
    eClock Clock() const { return m_UpdateTime == eUpdateMode::UnscaledTime ? eClock::Unscaled : eClock::Scaled; }

    float GetTime() const { return Time::Now(Clock()); }
    double TimeAsDouble() const { return Time::PreciseNow(Clock()); }
    float DeltaTime() const { return Time::Delta(Clock()); }
    float FixedTime() const { return static_cast<float>(FixedTimeAsDouble()); }
    double FixedTimeAsDouble() const { return Time::FixedNow(Clock()); }
    float FixedDeltaTime() const { return Time::FixedDelta(Clock()); }
    float TimeScale() const { return Clock() == eClock::Unscaled ? 1.0f : Time::Scale(); }

    int Frame() const { return Time::Frame(); }
    /// Frames that go undrawn count too, so that a game plays the same with and without pictures.
    int RenderedFrame() const { return Time::Frame(); }

private:
    eUpdateMode m_UpdateTime;
};
}
