#pragma once

#include "engine/scene/Component.h"

class AudioClip;
class AudioMixerGroup;
struct VoiceSettings;

/// Plays one clip at a time. Whether it is playing follows from the audio clock alone, so game logic sees the same
/// with and without a sound device. Positioned sounds are heard from the main camera.
class AudioSource : public Component
{
public:
    static void Describe(Fields<AudioSource>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    /// From the beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Stop() { m_IsPlaying = false; }
    bool IsPlaying() const { return m_IsPlaying; }
    /// Stops the present sound at a time of `AudioMixer::Clock`.
    void SetScheduledEndTime(double i_Time);

    Handle<AudioClip> Clip() const { return m_Clip; }
    /// Another clip stops the present sound.
    void SetClip(Handle<AudioClip> i_Clip);

    /// A factor on the samples, from 0 to 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float i_Volume) { m_Volume = i_Volume; }
    /// A factor on the speed.
    float Pitch() const { return m_Pitch; }
    void SetPitch(float i_Pitch) { m_Pitch = i_Pitch; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool i_Loop) { m_Loop = i_Loop; }
    /// From 0, the same everywhere, to 1, panned and quieter with distance.
    float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float i_Blend) { m_SpatialBlend = i_Blend; }
    Handle<AudioMixerGroup> OutputGroup() const { return m_OutputGroup; }
    void SetOutputGroup(Handle<AudioMixerGroup> i_Group) { m_OutputGroup = i_Group; }

private:
    friend class AudioMixer;

    /// Brings the playhead up to the audio clock, and stops at the end.
    void advance();
    float speed() const;
    VoiceSettings voiceSettings(const Transform* i_Listener) const;

    Handle<AudioClip> m_Clip;
    Handle<AudioMixerGroup> m_OutputGroup;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    float m_SpatialBlend = 0.0f;
    float m_MinDistance = 1.0f; ///< Metres. Beyond it, a positioned sound halves each time the distance doubles.
    bool m_Loop = false;
    bool m_PlayWhenEnabled = false;

    double m_Playhead = 0.0; ///< Seconds of the clip, as of m_PlayheadTime.
    double m_PlayheadTime = 0.0;
    double m_EndTime = 0.0;
    int m_PlayCount = 0; ///< Tells the mixer's voice of this playing from those of earlier ones.
    bool m_IsPlaying = false;
};
