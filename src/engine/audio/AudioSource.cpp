/*
 * Keeps a playhead by the audio clock and works out the gain and speed that the mixer's voice
 * should have. Play starts a new voice through the mixer, which from then on calls advance to move
 * the playhead and voiceSettings to read the settings. Stopping only clears a flag; the mixer sees
 * it and lets the voice fade.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& i_Fields)
{
    i_Fields.Add("m_Clip", &AudioSource::m_Clip)
        .Add("m_OutputGroup", &AudioSource::m_OutputGroup)
        .Add("m_Volume", &AudioSource::m_Volume)
        .Add("m_Pitch", &AudioSource::m_Pitch)
        .Add("m_SpatialBlend", &AudioSource::m_SpatialBlend)
        .Add("m_MinDistance", &AudioSource::m_MinDistance)
        .Add("m_Loop", &AudioSource::m_Loop)
        .Add("m_PlayWhenEnabled", &AudioSource::m_PlayWhenEnabled);
}

void AudioSource::OnEnabled()
{
    if (m_PlayWhenEnabled)
        Play();
}

void AudioSource::Play()
{
    // IsPlayable needs the decoded sound, so this may wait for the decoding.
    m_IsPlaying = m_Clip && IsActiveAndEnabled() && m_Clip->IsPlayable();
    if (!m_IsPlaying)
        return;
    m_Playhead = 0.0;
    m_PlayheadTime = AudioMixer::Clock();
    // Forgets the end set for an earlier playing, so an end time must be scheduled after Play.
    m_EndTime = Math::Infinity;
    // Must rise before start, which copies it into the new entry.
    ++m_PlayCount;
    AudioMixer::Get().start(*this);
}

void AudioSource::SetScheduledEndTime(double i_Time)
{
    m_EndTime = i_Time;
    // The voice ends at the exact sample, while the source notices only at its next advance.
    AudioMixer::Get().scheduleEnd(*this, i_Time - AudioMixer::Clock());
}

void AudioSource::SetClip(Handle<AudioClip> i_Clip)
{
    if (i_Clip != m_Clip)
        Stop();
    m_Clip = i_Clip;
}

void AudioSource::advance()
{
    const double now = AudioMixer::Clock();
    m_Playhead += (now - std::exchange(m_PlayheadTime, now)) * speed();
    // A looping clip of 2 s with its playhead at 2.5 wraps to 0.5.
    if (!m_Clip || now >= m_EndTime || (!m_Loop && m_Playhead >= m_Clip->Length()))
        Stop();
    else if (m_Clip->Length() > 0.0f)
        m_Playhead = std::fmod(m_Playhead, m_Clip->Length());
}

float AudioSource::speed() const
{
    return Math::Clamp(std::isnan(m_Pitch) ? 1.0f : m_Pitch, 0.01f, 16.0f);
}

VoiceSettings AudioSource::voiceSettings(const Transform* i_Listener) const
{
    Vector2 gain(Math::Clamp01(m_Volume) * (m_OutputGroup ? m_OutputGroup->Gain() : 1.0f));
    if (i_Listener && m_SpatialBlend > 0.0f)
    {
        // Even a sound right beside the listener reaches the far ear.
        constexpr float WidestPan = 0.8f;
        const Vector3 offset = GetTransform()->Position() - i_Listener->Position();
        const float pan = Dot(Normalized(offset), i_Listener->Right()) * WidestPan;
        const float nearness = Math::Clamp01(Math::SafeDivide(m_MinDistance, Length(offset), 1.0f));
        // A sound fully to the right has a pan of 0.8, so the left ear gets 0.2 and the right
        // stays at 1. At four times the minimum distance both are quartered.
        gain = Lerp(gain, gain * glm::min(Vector2(1.0f - pan, 1.0f + pan), 1.0f) * nearness, m_SpatialBlend);
    }
    return {std::isnan(gain.x + gain.y) ? Vector2(0.0f) : gain, speed(), m_Loop};
}
