/*
 * Plays one clip on the interface channel after an unscaled delay, so it is heard even while game
 * time stands still. Disabling the object first cancels it.
 */
#include "audio/SoundWhenEnabled.h"

#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Audio
{
REGISTER_TYPE(SoundWhenEnabled);

void SoundWhenEnabled::Describe(Fields<SoundWhenEnabled>& i_Fields)
{
    i_Fields.Add("m_Clip", &SoundWhenEnabled::m_Clip)
        .Add("m_Audio", &SoundWhenEnabled::m_Audio)
        .Add("m_Delay", &SoundWhenEnabled::m_Delay);
}

void SoundWhenEnabled::play()
{
    if (m_Clip)
        SoundManager::Instance()->UI.Play(m_Clip, m_Audio);
}
}
