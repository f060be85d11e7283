#pragma once

#include "sequencing/tracks/Sequence.h"
#include "sequencing/tracks/StrikeClips.h"
#include "sequencing/tracks/StrikePhases.h"

class AnimationClip;

namespace Ravix::Tracks
{
using TrackPhases = SingleClipTrack<ClipPhases>;
using TrackCancel = SingleClipTrack<ClipCancel>;
using TrackRootMotion = SingleClipTrack<ClipRootMotion>;
using TrackMotionWarp = SingleClipTrack<ClipMotionWarp>;

/// Any number of command clips, authored as their list.
class TrackDefault : public Track
{
public:
    std::vector<ClipDefault>& AuthoredValue() { return m_Clips; }
    void ForEachClip(FunctionRef<void(Clip&)> i_Visit) override;
    void SortByTime();

private:
    std::vector<ClipDefault> m_Clips;
};

/// The timeline of one strike. Clips are placed on the animation's normalised time, and since each phase plays at a
/// speed of its own, those times are stretched (dilated) phase by phase.
class StrikeSequence : public Sequence
{
public:
    StrikeSequence();
    static void Describe(Fields<StrikeSequence>& i_Fields);

    Routine Run(TimeMode i_TimeMode, StrikeSpeed i_Speed, StrikeDuration i_Duration,
                const Handle<AnimationClip>& i_Clip, std::shared_ptr<ICancellable> i_Cancellable, const Args& i_Args);

    float Duration() const override { return m_AnimationClip ? m_Duration.Total() : 0.0f; }

    /// The phases' shares of the animation, and of the time that it takes at these speeds.
    StrikeRatio GetPhasesRatio() const;
    StrikeRatio GetPhasesDilatedRatios(const StrikeSpeed& i_Speed) const;
    /// The fraction of the strike at which the animation reaches `i_T`.
    float GetDilated(float i_T, const StrikeSpeed& i_Speed) const;

protected:
    TimeMode GetTimeMode() const override { return m_TimeMode; }
    ICancellable* CancellationToken() const override { return m_Cancellable.get(); }
    float GetDilated(float i_T) const override { return GetDilated(i_T, m_Speed); }

private:
    TrackPhases m_Phases;
    TrackCancel m_Cancel;
    TrackRootMotion m_RootMotion;
    TrackMotionWarp m_MotionWarp;
    TrackDefault m_Default;

    TimeMode m_TimeMode;
    StrikeSpeed m_Speed;
    StrikeDuration m_Duration;
    std::shared_ptr<ICancellable> m_Cancellable;
    Handle<AnimationClip> m_AnimationClip;
};
}
