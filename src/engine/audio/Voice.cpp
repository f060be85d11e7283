/*
 * Steps through a sound, blending neighbouring frames, and adds it to the mix. m_FramesLeft
 * decides when the voice is over: EndAfter and Release set it, MixInto counts it down, and once 0
 * it stays 0.
 */
#include "engine/audio/Voice.h"

void Voice::Set(const VoiceSettings& i_Settings)
{
    m_Settings = i_Settings;
    if (!m_HasSounded)
        m_Gain = i_Settings.Gain;
}

void Voice::EndAfter(double i_Seconds)
{
    // The cap keeps an infinite time within llround's range. A voice already heard gets at least
    // the 192 frames of a fade.
    if (!IsFinished())
        m_FramesLeft = std::max(std::llround(std::min(1e9, i_Seconds) * SampleRate), m_HasSounded ? RampFrames : 0);
}

void Voice::Release()
{
    m_FramesLeft = std::min(m_FramesLeft, m_HasSounded ? RampFrames : 0);
}

void Voice::MixInto(std::span<float> o_Samples)
{
    constexpr float Ramp = 1.0f / RampFrames;
    const auto length = static_cast<double>(m_Sound->FrameCount());
    // A sound at 44100 Hz and pitch 1 moves on 0.91875 of a frame per output frame.
    const double step = static_cast<double>(m_Settings.Pitch) * m_Sound->SampleRate / SampleRate;

    for (size_t i = 0; i + 1 < o_Samples.size() && !IsFinished(); i += 2)
    {
        if (m_Position >= length)
        {
            if (!m_Settings.Loops || length == 0.0)
            {
                m_FramesLeft = 0;
                return;
            }
            m_Position = std::fmod(m_Position, length);
        }

        const auto frame = static_cast<size_t>(m_Position);
        const auto between = static_cast<float>(m_Position - static_cast<double>(frame));
        // Stays 1 until the last 192 frames, then falls evenly to 1/192.
        const float ending = static_cast<float>(std::min(m_FramesLeft--, RampFrames)) * Ramp;
        m_Gain += glm::clamp(m_Settings.Gain - m_Gain, -Ramp, Ramp);
        const Vector2 sample = LerpUnclamped(frameAt(frame), frameAt(frame + 1), between) * m_Gain * ending;
        o_Samples[i] += sample.x;
        o_Samples[i + 1] += sample.y;
        m_Position += step;
        m_HasSounded = true;
    }
}

Vector2 Voice::frameAt(size_t i_Frame) const
{
    const auto channels = static_cast<size_t>(m_Sound->Channels);
    size_t first = i_Frame * channels;
    if (first >= m_Sound->Samples.size())
    {
        if (!m_Settings.Loops)
            return Vector2(0.0f);
        // The last frame of a loop blends into the first, so the seam doesn't click.
        first = 0;
    }
    return {m_Sound->Sample(first), m_Sound->Sample(first + channels - 1)};
}
