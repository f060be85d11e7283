/*
 * Tracks whether a clip has started and ended, and keeps authored times in range. Each state
 * change sets its flag before calling the hook, so the hook already sees the new state. Times are
 * checked on load, on save and when the frame count changes.
 */
#include "sequencing/tracks/Clip.h"

#include "engine/core/data/Fields.h"
#include "framework/utils/AssemblyUtils.h"
#include "framework/utils/ProjectUtils.h"

namespace Ravix::Tracks
{
void Clip::Describe(Fields<Clip>& i_Fields)
{
    i_Fields.Add("MaxFrame", &Clip::MaxFrame);
}

void Clip::OnAfterLoad()
{
    if (!Utils::AssemblyUtils::IsReloading())
        validateTimes();
}

void Clip::Reset()
{
    m_IsStart = m_IsComplete = false;
    OnReset();
}

void Clip::Start(Track& i_Track, const Args& i_Args)
{
    m_IsStart = true;
    OnStart(i_Track, i_Args);
}

void Clip::Complete(Track& i_Track, const Args& i_Args)
{
    m_IsComplete = true;
    OnComplete(i_Track, i_Args);
}

void Clip::Cancel(Track& i_Track, const Args& i_Args)
{
    // Cancelling marks the clip complete as well, so `IsComplete` means over, not played to the
    // end.
    m_IsComplete = true;
    OnCancel(i_Track, i_Args);
}

void Clip::UpdateMaxFrame(int i_Frames)
{
    MaxFrame = i_Frames;
    validateTimes();
}

void RangeClip::Describe(Fields<RangeClip>& i_Fields)
{
    i_Fields.Base<Clip>().Add("m_ClipTime", &RangeClip::m_ClipTime);
}

void RangeClip::FromShorthand(const DataReader& i_Data)
{
    ReadValue(i_Data, m_ClipTime);
}

void RangeClip::validateTimes()
{
    float& start = m_ClipTime.x;
    float& end = m_ClipTime.y;
    if (m_XEqual0())
        start = 0.0f;

    // Covers the default of -1. With a minimum duration of 0.1, a start of 0.95 moves to 0.9 and
    // the end to 1.
    if (MaxFrame < 2)
    {
        start = std::clamp(start, 0.0f, 1.0f - MinDuration());
        end = std::min(std::max(end, start + MinDuration()), 1.0f);
        return;
    }
    const auto frames = static_cast<float>(MaxFrame);
    for (float* time : {&start, &end})
        *time = std::clamp(Game::Utils::ProjectUtils::RoundToNearestFrame(frames, *time), 0.0f, frames - 1.0f);
}

// Does not override `validateTimes`, so its time stays as authored.
void SingleClip::Describe(Fields<SingleClip>& i_Fields)
{
    i_Fields.Base<Clip>().Add("m_ClipTime", &SingleClip::m_ClipTime);
}
}
