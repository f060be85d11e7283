#pragma once

#include "engine/video/VideoData.h"

#include <theora/theoradec.h>

#include <span>

class Bitmap;

/// Turns a video's packets into pictures. Frames are fed in order, beginning or beginning again with the first.
class VideoDecoder
{
public:
    explicit VideoDecoder(std::span<const VideoData::Packet> i_Headers);
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;
    ~VideoDecoder();

    /// False when the headers are damaged; nothing else may then be called.
    bool IsOpen() const { return m_Context != nullptr; }

    int Width() const { return static_cast<int>(m_Info.pic_width); }
    int Height() const { return static_cast<int>(m_Info.pic_height); }
    double FrameRate() const { return static_cast<double>(m_Info.fps_numerator) / m_Info.fps_denominator; }

    bool Decode(const VideoData::Packet& i_Frame);
    /// The frame decoded last. The bitmap is resized if need be.
    void ReadPicture(Bitmap& o_Picture) const;

private:
    th_info m_Info;
    th_dec_ctx* m_Context = nullptr;
};
