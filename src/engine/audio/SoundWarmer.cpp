#include "engine/audio/SoundWarmer.h"

void SoundWarmer::Run(ePhase i_Phase)
{
    if (i_Phase != ePhase::Commit || ++m_Frames == 1)
        return;
    while (!m_Waiting.empty())
    {
        const Handle<const AudioClip> clip = m_Waiting.back();
        m_Waiting.pop_back();
        if (clip)
        {
            clip->Sound();
            return;
        }
    }
}
