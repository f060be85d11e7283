/*
 * Lists the authored fields of two clip types, on top of those of their base clips, and starts a
 * command list when the timeline reaches its clip.
 */
#include "sequencing/tracks/StrikeClips.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Tracks
{
void ClipMotionWarp::Describe(Fields<ClipMotionWarp>& i_Fields)
{
    i_Fields.Base<RangeClip>()
        .Add("m_UseAsset", &ClipMotionWarp::m_UseAsset)
        .Add("m_WarpData", &ClipMotionWarp::m_WarpData)
        .Add("m_Easing", &ClipMotionWarp::m_Easing)
        .Add("m_Self", &ClipMotionWarp::m_Self)
        .Add("m_Target", &ClipMotionWarp::m_Target);
}

void ClipDefault::Describe(Fields<ClipDefault>& i_Fields)
{
    i_Fields.Base<SingleClip>()
        .Add("m_Comment", &ClipDefault::m_Comment)
        .Add("m_CommandList", &ClipDefault::m_CommandList);
}

// Without a self object the list still runs, placed at Zero with the Identity rotation. It gets a
// clone of the args because it can go on after the strike is cancelled.
void ClipDefault::OnStart(Track&, const Args& i_Args)
{
    const Transform* self = i_Args.Self() ? i_Args.Self()->GetTransform() : nullptr;
    const Commands::RunnerLocationLocation location(self ? self->Position() : Zero, self ? self->Rotation() : Identity);
    m_CommandList.Run(i_Args.Clone(), Commands::RunnerConfig("On Default Clip Run", location));
}
}
