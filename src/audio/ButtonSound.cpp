/*
 * Plays the authored clip on the interface channel at each click; a button without a clip stays
 * silent.
 */
#include "audio/ButtonSound.h"

#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Audio
{
REGISTER_TYPE(ButtonSound);

void ButtonSound::Describe(Fields<ButtonSound>& i_Fields)
{
    i_Fields.Add("m_Clip", &ButtonSound::m_Clip).Add("m_Audio", &ButtonSound::m_Audio);
}

void ButtonSound::OnClick()
{
    if (m_Clip)
        SoundManager::Instance()->UI.Play(m_Clip, m_Audio);
}
}
