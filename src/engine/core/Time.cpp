/*
 * Keeps a scaled and an unscaled clock for frames that contain fixed steps. Once a frame,
 * beginFrame moves both clocks on; nextFixedStep is then to be called until it returns false, and
 * each true enters one step. While InFixedStep is set, PreciseNow and Delta answer with the step's
 * time instead of the frame's.
 */
#include "engine/core/Time.h"

#include "engine/core/WorldLocal.h"

#include <algorithm>

namespace
{
struct Clock
{
    double Now = 0.0;
    double FixedNow = 0.0;
    float Delta = 0.0f;
};

struct Clocks
{
    Clock Scaled;
    Clock Unscaled;
    float Scale = 1.0f;
    float FixedStep = 0.02f;
    float SteppedRealDelta = 0.0f; ///< The frame's real time, cut to the longest frame that game time takes.
    int Frame = 0;
    int FrameRate = 60;
    int StepsThisFrame = 0;
    bool InFixedStep = false;
};

WorldLocal<Clocks> s_Clocks;

const Clock& ClockOf(eClock i_Clock)
{
    return i_Clock == eClock::Scaled ? s_Clocks->Scaled : s_Clocks->Unscaled;
}

/// Also turns NaN into 0.
float NotNegative(float i_Value)
{
    return i_Value > 0.0f ? i_Value : 0.0f;
}
}

double Time::PreciseNow(eClock i_Clock)
{
    return s_Clocks->InFixedStep ? ClockOf(i_Clock).FixedNow : ClockOf(i_Clock).Now;
}

float Time::Delta(eClock i_Clock)
{
    return s_Clocks->InFixedStep ? FixedDelta(i_Clock) : ClockOf(i_Clock).Delta;
}

double Time::FixedNow(eClock i_Clock)
{
    return ClockOf(i_Clock).FixedNow;
}

float Time::FixedDelta(eClock i_Clock)
{
    if (i_Clock == eClock::Scaled || s_Clocks->Scale == 0.0f)
        return s_Clocks->FixedStep;
    // A step of 0.02 scaled seconds at scale 0.5 lasts 0.04 real seconds. Scale 0 has returned
    // above, as it can't divide.
    return s_Clocks->FixedStep / s_Clocks->Scale;
}

void Time::SetFixedStep(float i_Seconds)
{
    s_Clocks->FixedStep = NotNegative(i_Seconds);
}

float Time::Scale()
{
    return s_Clocks->Scale;
}

void Time::SetScale(float i_Scale)
{
    s_Clocks->Scale = NotNegative(i_Scale);
}

int Time::Frame()
{
    return s_Clocks->Frame;
}

int Time::FrameRate()
{
    return s_Clocks->FrameRate;
}

void Time::SetFrameRate(int i_FrameRate)
{
    s_Clocks->FrameRate = i_FrameRate;
}

void Time::beginFrame(float i_RealSeconds)
{
    Clocks& clocks = *s_Clocks;
    ++clocks.Frame;
    clocks.StepsThisFrame = 0;
    // A long frame would make game time leap; real time, which waits and time-outs count, is kept whole.
    clocks.Unscaled.Delta = NotNegative(i_RealSeconds);
    // A real frame of 0.5 s at scale 2 counts as 0.2 s here, so scaled time gains 0.4 s and
    // unscaled time the full 0.5 s.
    clocks.SteppedRealDelta = std::min(clocks.Unscaled.Delta, LongestFrame);
    clocks.Scaled.Delta = clocks.SteppedRealDelta * clocks.Scale;
    clocks.Unscaled.Now += clocks.Unscaled.Delta;
    clocks.Scaled.Now += clocks.Scaled.Delta;
}

bool Time::nextFixedStep()
{
    Clocks& clocks = *s_Clocks;
    // Time that can't be stepped through is dropped, or it would come back as a burst of steps.
    if (clocks.FixedStep == 0.0f || clocks.StepsThisFrame == MostFixedStepsPerFrame)
        clocks.Scaled.FixedNow = clocks.Scaled.Now;

    // With steps of 0.01 s and 0.2 s to catch up, the 17th call drops the last 0.04 s, gets 0 here
    // and returns false.
    const double behind = clocks.Scaled.Now - clocks.Scaled.FixedNow;
    // Needing a positive Delta stops steps while time is paused, and keeps the division below from
    // dividing by 0.
    clocks.InFixedStep = clocks.FixedStep > 0.0f && clocks.Scaled.Delta > 0.0f && behind >= clocks.FixedStep;
    if (clocks.InFixedStep)
    {
        ++clocks.StepsThisFrame;
        clocks.Scaled.FixedNow += clocks.FixedStep;
        const double realPerScaled = clocks.SteppedRealDelta / clocks.Scaled.Delta;
        // Places the step on the real clock by what is still left to step: 0.01 scaled seconds at
        // scale 0.5 put it 0.02 s before Now.
        clocks.Unscaled.FixedNow = clocks.Unscaled.Now - (behind - clocks.FixedStep) * realPerScaled;
    }
    return clocks.InFixedStep;
}
