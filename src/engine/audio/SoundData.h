#pragma once

#include <optional>
#include <string>
#include <vector>

/// A whole sound in memory, in one or two channels.
struct SoundData
{
    /// Nothing unless the bytes are one whole Ogg Vorbis stream of one or two channels.
    static std::optional<SoundData> DecodeVorbis(std::string i_Bytes);

    size_t FrameCount() const { return Samples.size() / static_cast<size_t>(Channels); }
    double Seconds() const { return static_cast<double>(FrameCount()) / SampleRate; }

    std::vector<float> Samples; ///< From -1 to 1, the channels in turn.
    int Channels = 1;
    int SampleRate = 44100;
};
