#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/JobThreads.h"
#include "engine/scene/World.h"

/// Decodes the sounds of the files that load on two threads of its own, the latest loaded first (as the menu's music,
/// which the first frame plays), so that the frame that first plays a sound seldom waits for it. At the end of each
/// frame the clips take the sounds that are ready, so that a later frame that plays one allocates nothing.
class SoundWarmer final : public System
{
public:
    static void Add(const AudioClip& i_Clip);

    void Run(ePhase i_Phase) override;

private:
    std::vector<Handle<const AudioClip>> m_Waiting;
    JobThreads m_Threads{2}; ///< Last, so that it ends first.
};
