#pragma once

#include "audio/AudioVolume.h"
#include "audio/channels/AudioChannels.h"
#include "framework/services/Singleton.h"

class SoundManager;

/// Owns the four sound channels, their levels, and the player's two mute switches.
class SoundManagerBase : public RavixSDK::Singleton<SoundManager>
{
public:
    static constexpr ExecutionOrderAttribute ExecutionOrder{eExecutionOrder::SoundManager};

    void OnAwakeEvent() override;
    void OnFrame() override;

    /// The stored switches. These setters only store; `SetMusicMute` and `SetSFXMute` also apply.
    bool IsMusicMuted() const;
    void SetIsMusicMuted(bool i_IsMuted);
    bool IsSFXMuted() const;
    void SetIsSFXMuted(bool i_IsMuted);

    virtual void ToggleIsMusicMute() { SetMusicMute(!IsMusicMuted()); }
    virtual void SetMusicMute(bool i_IsMuted);
    virtual void ToggleSFXMuted() { SetSFXMute(!IsSFXMuted()); }
    /// Covers the sound-effect and interface channels.
    virtual void SetSFXMute(bool i_IsMuted);
    virtual void UpdateAudioSourcesMuteState();

    /// Completes when every channel is silent.
    Routine StopAll(float i_TransitionOut);

    Ravix::Audio::AudioEmitter* EmitterTemplate() const;
    AudioMixerGroup* SoundEffectMixer() const;
    AudioMixerGroup* MusicMixer() const;
    AudioMixerGroup* AmbientMixer() const;
    AudioMixerGroup* UIMixer() const;

    AudioVolume Volumes;
    Ravix::Audio::AudioChannelSoundEffect SoundEffect{nullptr};
    Ravix::Audio::AudioChannelAmbient Ambient{nullptr};
    Ravix::Audio::AudioChannelMusic Music{nullptr};
    Ravix::Audio::AudioChannelUI UI{nullptr};
};

class SoundManager : public SoundManagerBase
{
};
