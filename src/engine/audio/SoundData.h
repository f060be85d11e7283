#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// A whole sound in memory, in one or two channels. Samples are kept in 16 bits, which halves what a loop of music
/// costs and is as fine as what a phone's converter takes.
struct SoundData
{
    /// Nothing unless the bytes are one whole Ogg Vorbis stream of one or two channels.
    static std::optional<SoundData> DecodeVorbis(std::string i_Bytes);
    /// Samples beyond -1 to 1 are clipped.
    static SoundData FromFloats(std::span<const float> i_Samples, int i_Channels = 1, int i_SampleRate = 44100);

    size_t FrameCount() const { return Samples.size() / static_cast<size_t>(Channels); }
    double Seconds() const { return static_cast<double>(FrameCount()) / SampleRate; }
    /// From -1 to 1.
    float Sample(size_t i_Index) const { return static_cast<float>(Samples[i_Index]) * (1.0f / FullScale); }

    static constexpr float FullScale = 32768.0f;

    std::vector<int16_t> Samples; ///< The channels in turn.
    int Channels = 1;
    int SampleRate = 44100;
};
