/*
 * Splits an Ogg file held in memory into the compressed packets of its first Theora stream, then
 * opens a decoder on the header packets to check them and to read the picture size and frame rate.
 */
#include "engine/video/VideoData.h"

#include "engine/video/VideoDecoder.h"

#include <ogg/ogg.h>

#include <cstring>

namespace
{
constexpr size_t HeaderCount = 3;

bool BeginsTheora(const ogg_page& i_Page)
{
    const std::string_view body(reinterpret_cast<const char*>(i_Page.body), static_cast<size_t>(i_Page.body_len));
    return ogg_page_bos(&i_Page) && body.starts_with("\x80theora");
}

/// The packets of the first Theora stream; none when it has a hole or no end.
std::vector<VideoData::Packet> ReadPackets(std::string_view i_Bytes)
{
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const auto size = static_cast<long>(i_Bytes.size());
    if (char* buffer = ogg_sync_buffer(&sync, size))
    {
        std::memcpy(buffer, i_Bytes.data(), i_Bytes.size());
        ogg_sync_wrote(&sync, size);
    }

    std::vector<VideoData::Packet> packets;
    // Zeroed so that it can be cleared below even if no Theora stream turns up.
    ogg_stream_state stream{};
    bool isFound = false;
    int result = 0;
    for (ogg_page page; result == 0 && ogg_sync_pageout(&sync, &page) == 1;)
    {
        if (!isFound && BeginsTheora(page))
            isFound = ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0;
        // Pages from before the stream is found, or with another serial number, are passed over.
        if (!isFound || ogg_stream_pagein(&stream, &page) != 0)
            continue;
        // Ends with 0 when the next page is needed and with a negative result at a hole, which
        // also stops the outer loop. The bytes are copied because libogg reuses its buffer.
        for (ogg_packet packet; (result = ogg_stream_packetout(&stream, &packet)) == 1;)
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
    if (result != 0 || !ogg_stream_eos(&stream))
        packets.clear();
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}
}

std::optional<VideoData> VideoData::Parse(std::string_view i_Bytes)
{
    VideoData video;
    video.Frames = ReadPackets(i_Bytes);
    // At least one frame has to follow the headers, so Frames is never empty in a parsed video.
    if (video.Frames.size() <= HeaderCount)
        return std::nullopt;
    video.Headers.assign(video.Frames.begin(), video.Frames.begin() + HeaderCount);
    video.Frames.erase(video.Frames.begin(), video.Frames.begin() + HeaderCount);

    const VideoDecoder decoder(video.Headers);
    if (!decoder.IsOpen())
        return std::nullopt;
    video.Width = decoder.Width();
    video.Height = decoder.Height();
    video.FrameRate = decoder.FrameRate();
    return video;
}
