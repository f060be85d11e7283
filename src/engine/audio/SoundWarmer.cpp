/*
 * Starts decoding each added clip on the threads, and hands finished sounds to their clips in the
 * Commit phase.
 */
#include "engine/audio/SoundWarmer.h"

void SoundWarmer::Add(const AudioClip& i_Clip)
{
    SoundWarmer& warmer = World::Get<SoundWarmer>();
    warmer.m_Waiting.emplace_back(&i_Clip);
    // The job shares the pending sound, so the clip may go first.
    warmer.m_Threads.Add([pending = i_Clip.Pending()] { pending->Decode(); });
}

void SoundWarmer::Run(ePhase i_Phase)
{
    if (i_Phase != ePhase::Commit)
        return;
    std::erase_if(m_Waiting, [](const Handle<const AudioClip>& i_Clip) {
        if (!i_Clip || !i_Clip->Pending())
            return true;
        if (!i_Clip->Pending()->IsDecoded())
            return false;
        i_Clip->Sound();
        return true;
    });
}
