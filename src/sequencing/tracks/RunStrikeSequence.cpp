/*
 * Runs a strike on a pooled copy, so that overlapping runs do not share a timeline's state.
 */
#include "sequencing/tracks/RunStrikeSequence.h"

#include "engine/core/data/Fields.h"

using namespace Ravix::Commands;

namespace Ravix::Tracks
{
SceneObject* RunStrikeSequence::Template() const
{
    return templateOf<RunnerStrikeSequence>();
}

Routine RunStrikeSequence::Run(std::string i_Name, TimeMode i_TimeMode, StrikeSpeed i_Speed, StrikeDuration i_Duration,
                               Handle<AnimationClip> i_Clip, std::shared_ptr<ICancellable> i_Cancellable,
                               Args i_Args) const
{
    // The config only views `i_Name`, which is taken by value and so lives as long as the routine.
    const RunnerConfig config(i_Name, RunnerLocationNone(), std::move(i_Cancellable));
    auto* runner = RunnerStrikeSequence::Pick<RunnerStrikeSequence>(Template(), config, PREWARM_COUNTER);
    // Gives the copy back even if the routine is destroyed while it waits.
    const RunnerLease lease(runner, Runner::Restore);
    if (runner)
        co_await runner->Value()->Run(i_TimeMode, i_Speed, i_Duration, i_Clip, config.Cancellable(), i_Args);
}
}
