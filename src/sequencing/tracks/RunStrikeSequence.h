#pragma once

#include "sequencing/tracks/StrikeSequence.h"

namespace Ravix::Tracks
{
class RunnerStrikeSequence : public Commands::TRunner<StrikeSequence>
{
};

/// A strike's timeline as its asset holds it. Each run has a pooled copy to itself.
class RunStrikeSequence : public Commands::TRun<StrikeSequence>
{
public:
    static constexpr int PREWARM_COUNTER = 3;

    SceneObject* Template() const override;

    Routine Run(std::string i_Name, TimeMode i_TimeMode, StrikeSpeed i_Speed, StrikeDuration i_Duration,
                Handle<AnimationClip> i_Clip, std::shared_ptr<ICancellable> i_Cancellable, Args i_Args) const;

    template <class Kind>
    Kind* GetTrack() const
    {
        return Value().GetTrack<Kind>();
    }

    float GetDilated(float i_T, const StrikeSpeed& i_Speed) const { return Value().GetDilated(i_T, i_Speed); }
    StrikeRatio GetPhasesDilatedRatios(const StrikeSpeed& i_Speed) const
    {
        return Value().GetPhasesDilatedRatios(i_Speed);
    }
    StrikeRatio GetPhasesRatio() const { return Value().GetPhasesRatio(); }

    /// At editing time: snaps the range clips to the animation's frames.
    void UpdateSequenceFrame(int i_Frames) { Value().UpdateAllClipFrame(i_Frames); }
};
}
