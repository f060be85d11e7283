/*
 * Drives tracks through one timed run, a frame at a time. `DoRun` starts them, then on each pass
 * looks for a cancel, updates them and completes once the duration is reached. `m_IsRunning` and
 * `m_RunNumber` decide together which routine owns the run.
 */
#include "sequencing/tracks/Sequence.h"

#include "sequencing/runtime/AsyncManager.h"

namespace Ravix::Tracks
{
Sequence::Sequence(std::vector<Track*> i_Tracks) : m_Track(std::move(i_Tracks))
{
    std::erase(m_Track, nullptr);
}

Routine Sequence::DoRun(Args i_Args)
{
    if (World::Options().IsEditing || m_IsRunning)
        co_return;
    m_StartTime = GetTimeMode().TimeAsDouble();
    m_IsRunning = true;
    m_IsCancelled = false;
    tell(&Track::OnStart, i_Args);

    // Should the routine be stopped from outside, the sequence must still be free for its next run.
    struct Idler
    {
        ~Idler()
        {
            // If run 1 is cancelled and run 2 starts before run 1 resumes, the numbers differ, and
            // run 1 must not clear the flag of run 2.
            if (Owner && Owner->m_RunNumber == RunNumber)
                Owner->m_IsRunning = false;
        }

        Handle<Sequence> Owner;
        int RunNumber;
    } const idler{this, ++m_RunNumber};

    while (m_IsRunning && m_RunNumber == idler.RunNumber)
    {
        if (IsCancelled())
            co_return DoCancel(i_Args);
        tell(&Track::OnUpdate, i_Args);
        // Tested again because a track may have cancelled during its update. Tracks get an update
        // on the final pass before they complete.
        if (m_IsRunning && GetTime() >= Duration())
        {
            m_IsRunning = false;
            tell(&Track::OnComplete, i_Args);
        }
        if (m_IsRunning)
            co_await NextFrame();
    }
}

void Sequence::DoCancel(const Args& i_Args)
{
    // The flag is cleared before the tracks are told, so a repeated cancel does nothing.
    if (!std::exchange(m_IsRunning, false))
        return;
    m_IsCancelled = true;
    tell(&Track::OnCancel, i_Args);
}

bool Sequence::IsCancelled() const
{
    const ICancellable* token = CancellationToken();
    return Commands::AsyncManager::ExitRequest() || m_IsCancelled || (token && token->IsCancelled());
}

float Sequence::T() const
{
    return Math::Clamp01(Math::SafeDivide(GetTime(), Duration()));
}

void Sequence::UpdateAllClipFrame(int i_Frames)
{
    for (Track* track : m_Track)
        track->ForEachClip([=](Clip& i_Clip) { i_Clip.UpdateMaxFrame(i_Frames); });
}

void Sequence::tell(void (Track::*i_Hook)(Sequence&, const Args&), const Args& i_Args)
{
    for (Track* track : m_Track)
        (track->*i_Hook)(*this, i_Args);
}
}
