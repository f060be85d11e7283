/*
 * Ties a looping ambient sound to the time its component is enabled. The scene object is passed as
 * the sound's target, and that same object later identifies what to stop.
 */
#include "audio/AmbientSound.h"

#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Audio
{
REGISTER_TYPE(AmbientSound);

void AmbientSound::Describe(Fields<AmbientSound>& i_Fields)
{
    i_Fields.Add("m_Clip", &AmbientSound::m_Clip)
        .Add("m_Audio", &AmbientSound::m_Audio)
        .Add("m_FadeOut", &AmbientSound::m_FadeOut);
}

void AmbientSound::OnEnabled()
{
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->Ambient.Play(m_Clip, m_Audio, GetSceneObject());
}

void AmbientSound::OnDisabled()
{
    // Matches by object, not by clip, so ambient sounds started for the same object all fade out
    // together.
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->Ambient.Stop(GetSceneObject(), m_FadeOut);
}
}
