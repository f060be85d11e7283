#include "engine/audio/SoundWarmer.h"

void SoundWarmer::Run(ePhase i_Phase)
{
    if (i_Phase != ePhase::Commit || !std::exchange(m_IsPastFirstFrame, true))
        return;
    for (const Handle<const AudioClip>& clip : m_Waiting)
        if (clip)
            clip->Sound();
    m_Waiting.clear();
}
