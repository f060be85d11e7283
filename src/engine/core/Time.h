#pragma once

enum class eClock
{
    Scaled,  ///< Game time: slowed and stopped by the time scale.
    Unscaled ///< Real time, as the host supplies it.
};

/// The world's clocks, in seconds. Inside a fixed step, `Now` and `Delta` are that step's.
class Time
{
public:
    /// Game time takes no longer frame than this; real time takes each one whole.
    static constexpr float LongestFrame = 0.2f;
    static constexpr int MostFixedStepsPerFrame = 16;

    static float Now(eClock i_Clock = eClock::Scaled) { return static_cast<float>(PreciseNow(i_Clock)); }
    static double PreciseNow(eClock i_Clock = eClock::Scaled);
    static float Delta(eClock i_Clock = eClock::Scaled);
    static float UnscaledNow() { return Now(eClock::Unscaled); }
    static float UnscaledDelta() { return Delta(eClock::Unscaled); }

    /// The time of the latest fixed step, and the length of a step, on either clock.
    static double FixedNow(eClock i_Clock = eClock::Scaled);
    static float FixedDelta(eClock i_Clock = eClock::Scaled);
    /// In scaled seconds; 0 or less runs no steps.
    static void SetFixedStep(float i_Seconds);

    static float Scale();
    /// Counts from the next frame on; less than 0 is taken as 0.
    static void SetScale(float i_Scale);

    /// Frames begun so far: 0 while the first scene wakes.
    static int Frame();

    /// Frames a second that a host with a real clock aims for.
    static int FrameRate();
    static void SetFrameRate(int i_FrameRate);

private:
    friend class World;

    static void beginFrame(float i_RealSeconds);
    /// Enters the next fixed step that is due; false, and back on frame time, when there is none.
    static bool nextFixedStep();
};
