#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// An Ogg Theora file taken apart into its packets, which stay compressed.
struct VideoData
{
    using Packet = std::vector<unsigned char>;

    /// Nothing for bytes that hold no playable Theora stream, or one with pages missing.
    static std::optional<VideoData> Parse(std::string_view i_Bytes);

    std::vector<Packet> Headers;
    std::vector<Packet> Frames;
    int Width = 0;
    int Height = 0;
    double FrameRate = 0.0;
};
