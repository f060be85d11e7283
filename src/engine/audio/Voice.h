#pragma once

#include "engine/audio/SoundData.h"
#include "engine/core/math/Vector.h"

#include <memory>
#include <span>

/// How a voice should sound from now on.
struct VoiceSettings
{
    Vector2 Gain{0.0f}; ///< Left and right.
    float Pitch = 1.0f;
    bool Loops = false;
};

/// One playing of a sound, as the mixer hears it. Changes of gain are spread over a few milliseconds, against clicks.
class Voice
{
public:
    static constexpr int SampleRate = 48000;

    explicit Voice(std::shared_ptr<const SoundData> i_Sound) : m_Sound(std::move(i_Sound)) {}

    /// Settings given before the first sample are in force from that sample on.
    void Set(const VoiceSettings& i_Settings);
    /// Falls silent exactly that far into what is mixed from now on.
    void EndAfter(double i_Seconds);
    /// Dies away at once.
    void Release();
    bool IsFinished() const { return m_FramesLeft == 0; }

    /// Adds the next stretch of the sound to left and right samples in turn.
    void MixInto(std::span<float> o_Samples);

private:
    static constexpr long long RampFrames = SampleRate / 250;
    static constexpr long long Endless = std::numeric_limits<long long>::max();

    Vector2 frameAt(size_t i_Frame) const;

    std::shared_ptr<const SoundData> m_Sound;
    VoiceSettings m_Settings;
    Vector2 m_Gain{0.0f};
    double m_Position = 0.0; ///< In frames of the sound.
    long long m_FramesLeft = Endless;
    bool m_HasSounded = false;
};
