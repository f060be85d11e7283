#pragma once

#include "framework/time/TimeMode.h"
#include "sequencing/runtime/ICancellable.h"
#include "sequencing/tracks/Track.h"

namespace Ravix::Tracks
{
using Commands::ICancellable;
using Commands::TimeMode;

/// A timeline of tracks, stepped once a frame. One object has one run at a time.
class Sequence : public Tracked
{
public:
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    /// The first step is inside the call. Does nothing while a run is in progress, or at editing time.
    Routine DoRun(Args i_Args);
    void DoCancel(const Args& i_Args);

    bool IsRunning() const { return m_IsRunning; }
    bool IsCancelled() const;
    TimeMode::eUpdateMode UpdateMode() const { return GetTimeMode().UpdateTime(); }

    /// The run's length and the time since its start, in seconds.
    virtual float Duration() const = 0;
    float GetTime() const { return static_cast<float>(GetTimeMode().TimeAsDouble() - m_StartTime); }
    /// The run's progress, from 0 to 1.
    float T() const;
    /// The progress at which an authored clip time is reached.
    float Dilate(float i_T) const { return GetDilated(i_T); }

    template <class Kind>
    Kind* GetTrack() const
    {
        for (Track* track : m_Track)
            if (auto* found = dynamic_cast<Kind*>(track))
                return found;
        return nullptr;
    }

    void UpdateAllClipFrame(int i_Frames);

protected:
    /// The tracks belong to the subclass, and run in this order.
    explicit Sequence(std::vector<Track*> i_Tracks);

    virtual TimeMode GetTimeMode() const = 0;
    virtual ICancellable* CancellationToken() const { return nullptr; }
    virtual float GetDilated(float i_T) const { return i_T; }

private:
    void tell(void (Track::*i_Hook)(Sequence&, const Args&), const Args& i_Args);

    std::vector<Track*> m_Track;
    double m_StartTime = 0.0;
    int m_RunNumber = 0; ///< Tells a routine that a later run has taken its place.
    bool m_IsRunning = false;
    bool m_IsCancelled = false;
};
}
