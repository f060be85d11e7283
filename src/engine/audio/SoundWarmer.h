#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"

/// Decodes the sounds of files that nothing has played yet, one at the end of each frame after the first: the first
/// frame is not held up, and the sounds are ready before a fight plays them.
class SoundWarmer final : public System
{
public:
    static void Add(const AudioClip& i_Clip) { World::Get<SoundWarmer>().m_Waiting.emplace_back(&i_Clip); }

    void Run(ePhase i_Phase) override;

private:
    std::vector<Handle<const AudioClip>> m_Waiting; ///< The last one is next.
    int m_Frames = 0;
};
