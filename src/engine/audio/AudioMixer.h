#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/World.h"

class AudioSource;
class SoundDevice;

/// Adds up what the sources play. With no device nothing is mixed, unless a caller asks with `Mix`.
class AudioMixer final : public System
{
public:
    static AudioMixer& Get() { return World::Get<AudioMixer>(); }
    /// Seconds that pass whatever the time scale is.
    static double Clock() { return Time::PreciseNow(eClock::Unscaled); }

    AudioMixer();
    ~AudioMixer() override;

    /// Sends the mix to the loudspeakers from now on.
    void OpenDevice();
    /// Fills in the next left and right samples in turn, at `Voice::SampleRate`.
    void Mix(std::span<float> o_Samples);

    void Run(ePhase i_Phase) override;

private:
    friend class AudioSource;

    struct Playing
    {
        /// Null once the source has stopped or begun another sound.
        AudioSource* CurrentSource() const;

        Voice Sound;
        Handle<AudioSource> Source;
        int PlayCount = 0;
    };

    void start(AudioSource& i_Source);
    void scheduleEnd(const AudioSource& i_Source, double i_Seconds);
    void followSources();
    void feedDevice();

    /// Sounds that may play at once before starting another one allocates: a busy fight's blows, steps and music.
    static constexpr std::size_t ExpectedVoices = 32;

    std::vector<Playing> m_Playing;
    std::unique_ptr<SoundDevice> m_Device;
    std::vector<float> m_Buffer;
    float m_SlowFrame = 0.0f; ///< Seconds of the longest recent frame, which the device's queue must outlast.
};
