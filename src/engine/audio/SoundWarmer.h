#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"

/// Decodes the sounds of the files that have loaded, at the end of every frame but the first: the first frame is not
/// held up, and the frames after the one that loaded a sound decode nothing when they play it.
class SoundWarmer final : public System
{
public:
    static void Add(const AudioClip& i_Clip) { World::Get<SoundWarmer>().m_Waiting.emplace_back(&i_Clip); }

    void Run(ePhase i_Phase) override;

private:
    std::vector<Handle<const AudioClip>> m_Waiting;
    bool m_IsPastFirstFrame = false;
};
