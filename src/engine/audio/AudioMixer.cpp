/*
 * Keeps one voice for each playing that a source starts, and drives them by the frame's phases.
 * Input moves the sources' playheads on, which may stop them; Effects passes their settings to the
 * voices and tops up the device's queue. Voices are released and dropped in followSources, which
 * runs with or without a device.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/SoundDevice.h"
#include "engine/render/Camera.h"

namespace
{
/// Seconds queued beyond a frame's length: the device takes its samples in blocks.
constexpr float QueueMargin = 0.035f;
constexpr float LongestQueue = 0.15f;

/// Leaves ordinary levels as they are and rounds off peaks, so that many hits at once don't crackle. What comes out
/// stays under `Ceiling`, below full scale, since a converter may clip what reaches it.
float Limit(float i_Sample)
{
    constexpr float Knee = 0.75f;
    constexpr float Ceiling = 0.94f;
    // The curve leaves the knee with a slope of 1, so there is no corner to hear. An input of 1.0
    // has an excess of 0.25 and comes out at about 0.914.
    const float excess = std::abs(i_Sample) - Knee;
    return excess <= 0.0f ? i_Sample
                          : std::copysign(Knee + (Ceiling - Knee) * std::tanh(excess / (Ceiling - Knee)), i_Sample);
}
}

AudioMixer::AudioMixer()
{
    m_Playing.reserve(ExpectedVoices);
}

AudioMixer::~AudioMixer() = default;

void AudioMixer::OpenDevice()
{
    m_Device = std::make_unique<SoundDevice>(Voice::SampleRate);
    if (!m_Device->IsOpen())
        m_Device.reset();
    m_Buffer.reserve(static_cast<size_t>(LongestQueue * Voice::SampleRate + 1.0f) * SoundDevice::ChannelCount);
}

void AudioMixer::Mix(std::span<float> o_Samples)
{
    followSources();
    std::ranges::fill(o_Samples, 0.0f);
    for (Playing& playing : m_Playing)
        playing.Sound.MixInto(o_Samples);
    std::ranges::transform(o_Samples, o_Samples.begin(), Limit);
}

void AudioMixer::Run(ePhase i_Phase)
{
    if (i_Phase == ePhase::Input)
    {
        for (const Playing& playing : m_Playing)
            if (AudioSource* source = playing.CurrentSource())
                source->advance();
    }
    else if (i_Phase == ePhase::Effects)
    {
        if (m_Device)
            feedDevice();
        else
            followSources();
    }
}

AudioSource* AudioMixer::Playing::CurrentSource() const
{
    return Source && Source->IsPlaying() && Source->m_PlayCount == PlayCount ? Source.Get() : nullptr;
}

void AudioMixer::start(AudioSource& i_Source)
{
    // A source played again gets a second entry. The older one's count no longer matches, so it
    // fades out while the new one begins.
    m_Playing.push_back({Voice(i_Source.Clip()->Sound()), &i_Source, i_Source.m_PlayCount});
}

void AudioMixer::scheduleEnd(const AudioSource& i_Source, double i_Seconds)
{
    for (Playing& playing : m_Playing)
        if (playing.CurrentSource() == &i_Source)
            playing.Sound.EndAfter(i_Seconds);
}

void AudioMixer::followSources()
{
    if (m_Playing.empty())
        return;
    const Camera* camera = Camera::Main();
    for (Playing& playing : m_Playing)
    {
        if (const AudioSource* source = playing.CurrentSource())
            playing.Sound.Set(source->voiceSettings(camera ? camera->GetTransform() : nullptr));
        else
            playing.Sound.Release();
    }
    // A finished voice stays while its source still counts as playing, because Run reaches
    // advance, which stops the source, only through this list.
    std::erase_if(m_Playing,
                  [](const Playing& i_Each) { return i_Each.Sound.IsFinished() && !i_Each.CurrentSource(); });
}

void AudioMixer::feedDevice()
{
    // Jumps up to a slow frame at once and shrinks by a hundredth per frame, so one hitch keeps
    // the queue longer for a while.
    m_SlowFrame = std::max(Time::UnscaledDelta(), m_SlowFrame * 0.99f);
    const float seconds = std::min(m_SlowFrame + QueueMargin, LongestQueue);
    // With a slowest frame of 0.020 s the target is 0.055 s, about 2640 frames; if 1000 are
    // queued, about 1640 are mixed. A negative count leaves the buffer empty, but Mix still
    // follows the sources.
    const int frames = static_cast<int>(seconds * Voice::SampleRate) - m_Device->QueuedFrames();
    m_Buffer.resize(static_cast<size_t>(std::max(frames, 0)) * SoundDevice::ChannelCount);
    Mix(m_Buffer);
    m_Device->Queue(m_Buffer);
}
