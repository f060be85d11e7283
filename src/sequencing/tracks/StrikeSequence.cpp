/*
 * Turns times on the animation into times on the run. The phase clip splits the animation into
 * three shares; dividing each by its speed and scaling the sum to 1 gives the run's shares. Run
 * stores its inputs, then the base sequence reads them back through virtual calls as it steps the
 * tracks.
 */
#include "sequencing/tracks/StrikeSequence.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Tracks
{
void TrackDefault::ForEachClip(FunctionRef<void(Clip&)> i_Visit)
{
    for (ClipDefault& clip : m_Clips)
        i_Visit(clip);
}

void TrackDefault::SortByTime()
{
    // Stable, so clips with the same start time keep their authored order.
    std::ranges::stable_sort(m_Clips, {}, &ClipDefault::TimeStart);
}

StrikeSequence::StrikeSequence() : Sequence({&m_Phases, &m_Cancel, &m_RootMotion, &m_MotionWarp, &m_Default}) {}

void StrikeSequence::Describe(Fields<StrikeSequence>& i_Fields)
{
    i_Fields.Add("m_Phases", &StrikeSequence::m_Phases)
        .Add("m_Cancel", &StrikeSequence::m_Cancel)
        .Add("m_RootMotion", &StrikeSequence::m_RootMotion)
        .Add("m_MotionWarp", &StrikeSequence::m_MotionWarp)
        .Add("m_Default", &StrikeSequence::m_Default)
        .Action("SortClips", [](StrikeSequence& i_Sequence) { i_Sequence.m_Default.SortByTime(); });
}

Routine StrikeSequence::Run(TimeMode i_TimeMode, StrikeSpeed i_Speed, StrikeDuration i_Duration,
                            const Handle<AnimationClip>& i_Clip, std::shared_ptr<ICancellable> i_Cancellable,
                            const Args& i_Args)
{
    m_TimeMode = i_TimeMode;
    m_Speed = i_Speed;
    m_Duration = i_Duration;
    m_AnimationClip = i_Clip;
    m_Cancellable = std::move(i_Cancellable);
    // Comes last, since the first step happens inside this call and already needs the values set
    // above.
    return DoRun(i_Args);
}

StrikeRatio StrikeSequence::GetPhasesRatio() const
{
    const ClipPhases& phases = m_Phases.GetClip();
    return {phases.DurationToStart(), phases.Duration(), phases.DurationToEnd()};
}

StrikeRatio StrikeSequence::GetPhasesDilatedRatios(const StrikeSpeed& i_Speed) const
{
    // The length of 1 cancels out in the division below. Shares of 0.25, 0.25 and 0.5 at speeds 1,
    // 1 and 2 last 0.25 each, so each becomes a third.
    const StrikeDuration lengths = StrikeDuration::Of(1.0f, GetPhasesRatio(), i_Speed);
    const float sum = lengths.Total();
    if (sum <= 0.0f)
        return {};
    return {lengths.Anticipation / sum, lengths.Strike / sum, lengths.Recovery / sum};
}

float StrikeSequence::GetDilated(float i_T, const StrikeSpeed& i_Speed) const
{
    const StrikeRatio authored = GetPhasesRatio();
    const StrikeRatio dilated = GetPhasesDilatedRatios(i_Speed);
    // Gives how much of a phase has passed at i_T. In a strike with shares 0.25, 0.25 and 0.5 at
    // speeds 1, 1 and 2, a time of 0.75 gives 1, 1 and 0.5, so the result is 1/3 + 1/3 + 1/6,
    // about 0.83.
    const auto through = [i_T](float i_Start, float i_Share) {
        return i_Share > 0.0f ? std::clamp(i_T - i_Start, 0.0f, i_Share) / i_Share : 0.0f;
    };
    // Capped, or rounding could put a clip at the very end just out of the run's reach.
    return std::min(1.0f, dilated.Anticipation * through(0.0f, authored.Anticipation) +
                              dilated.Strike * through(authored.Anticipation, authored.Strike) +
                              dilated.Recovery * through(authored.Anticipation + authored.Strike, authored.Recovery));
}
}
