/*
 * Connects each channel to its own level and mixer group in `SoundManager`. The base class asks
 * for the level whenever it updates its emitters, so changes reach sounds that are already
 * playing.
 */
#include "audio/channels/AudioChannels.h"

#include "audio/SoundManager.h"

namespace Ravix::Audio
{
// The channel's share only; `TAudioChannel::level` multiplies in the master.
float AudioChannelSoundEffect::Volume() const
{
    return SoundManager::Instance()->Volumes.CurrentSoundEffects();
}

// Read as an emitter is made, which then keeps that group.
AudioMixerGroup* AudioChannelSoundEffect::MixerGroup() const
{
    return SoundManager::Instance()->SoundEffectMixer();
}

float AudioChannelAmbient::Volume() const
{
    return SoundManager::Instance()->Volumes.CurrentAmbient();
}

AudioMixerGroup* AudioChannelAmbient::MixerGroup() const
{
    return SoundManager::Instance()->AmbientMixer();
}

float AudioChannelMusic::Volume() const
{
    return SoundManager::Instance()->Volumes.CurrentMusic();
}

AudioMixerGroup* AudioChannelMusic::MixerGroup() const
{
    return SoundManager::Instance()->MusicMixer();
}

float AudioChannelUI::Volume() const
{
    return SoundManager::Instance()->Volumes.CurrentUI();
}

AudioMixerGroup* AudioChannelUI::MixerGroup() const
{
    return SoundManager::Instance()->UIMixer();
}
}
