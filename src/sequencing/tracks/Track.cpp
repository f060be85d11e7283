/*
 * Takes clips from start to completion by comparing the run's progress with their dilated times.
 * The clips' own started and completed states carry over from step to step, so OnStart has to
 * reset them before a new run.
 */
#include "sequencing/tracks/Track.h"

#include "sequencing/tracks/Sequence.h"

namespace Ravix::Tracks
{
namespace
{
float CalculateT(float i_Time, float i_Start, float i_End)
{
    // A clip with no length, or one squeezed to a point by a phase of speed 0, counts as fully
    // passed; this also avoids a division by zero.
    return i_Start >= i_End ? 1.0f : (i_Time - i_Start) / (i_End - i_Start);
}
}

std::vector<Clip*> Track::Clips()
{
    std::vector<Clip*> clips;
    ForEachClip([&](Clip& i_Clip) { clips.push_back(&i_Clip); });
    return clips;
}

void Track::OnStart(Sequence&, const Args&)
{
    ForEachClip([](Clip& i_Clip) { i_Clip.Reset(); });
}

void Track::OnUpdate(Sequence& i_Sequence, const Args& i_Args)
{
    // A run that takes no time reaches no clip.
    if (i_Sequence.Duration() <= 0.0f)
        return;

    const float time = i_Sequence.T();
    ForEachClip([&](Clip& i_Clip) {
        const float start = i_Sequence.Dilate(i_Clip.TimeStart());
        const float end = i_Sequence.Dilate(i_Clip.TimeEnd());
        if (time < start)
            return;

        // Read before Start is called, so a clip that is stepped over in a single frame still gets
        // one Update. Its completion follows at a later step or in OnComplete.
        const bool isNew = !i_Clip.IsStart();
        if (isNew)
            i_Clip.Start(*this, i_Args);
        if (isNew || time <= end)
            i_Clip.Update(*this, i_Args, CalculateT(time, start, end));
        else if (!i_Clip.IsComplete())
            i_Clip.Complete(*this, i_Args);
    });
}

void Track::OnComplete(Sequence&, const Args& i_Args)
{
    ForEachClip([&](Clip& i_Clip) {
        if (!i_Clip.IsComplete())
            i_Clip.Complete(*this, i_Args);
    });
}

void Track::OnCancel(Sequence&, const Args& i_Args)
{
    ForEachClip([&](Clip& i_Clip) { i_Clip.Cancel(*this, i_Args); });
}
}
