/*
 * Plays a randomly chosen take on the sound-effect channel, after the delay that enabling the
 * object starts.
 */
#include "audio/EffectSound.h"

#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Audio
{
REGISTER_TYPE(EffectSound);

void EffectSound::Describe(Fields<EffectSound>& i_Fields)
{
    i_Fields.Add("m_Takes", &EffectSound::m_Takes)
        .Add("m_Audio", &EffectSound::m_Audio)
        .Add("m_Delay", &EffectSound::m_Delay);
}

void EffectSound::play()
{
    // Checked first, because an empty list has no index to draw.
    if (!m_Takes.empty())
        SoundManager::Instance()->SoundEffect.Play(m_Takes[Random::Index(m_Takes.size())], m_Audio);
}
}
