/*
 * Wraps libtheora's decoder: the constructor reads the headers, Decode takes one compressed frame,
 * and ReadPicture converts the latest decoded planes to RGB. Wrap lends packet bytes to the
 * library without copying them.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/render/texture/Bitmap.h"

namespace
{
constexpr unsigned LargestSide = 4096;

ogg_packet Wrap(const VideoData::Packet& i_Packet)
{
    ogg_packet packet{};
    packet.packet = const_cast<unsigned char*>(i_Packet.data());
    packet.bytes = static_cast<long>(i_Packet.size());
    packet.granulepos = -1;
    return packet;
}

/// BT.601 at video levels, in 8-bit fixed point.
Pixel ToPixel(int i_Luma, int i_Blue, int i_Red)
{
    // The 128 rounds the later shift by 8. Luma 235 with neutral chroma gives 298 * 219 + 128 =
    // 65390, which shifts to 255; luma 16 gives 0.
    const int y = 298 * (i_Luma - 16) + 128;
    const int cb = i_Blue - 128;
    const int cr = i_Red - 128;
    const auto byte = [](int i_Fixed) { return Math::Clamp(i_Fixed >> 8, 0, 255); };
    return {byte(y + 409 * cr), byte(y - 100 * cb - 208 * cr), byte(y + 516 * cb), 255};
}
}

VideoDecoder::VideoDecoder(std::span<const VideoData::Packet> i_Headers)
{
    th_info_init(&m_Info);
    th_comment comment;
    th_comment_init(&comment);
    th_setup_info* setup = nullptr;

    bool isValid = true;
    for (const VideoData::Packet& header : i_Headers)
    {
        ogg_packet packet = Wrap(header);
        // libtheora expects the first header to be marked as the beginning of the stream.
        packet.b_o_s = &header == i_Headers.data();
        isValid = isValid && th_decode_headerin(&m_Info, &comment, &setup, &packet) > 0;
    }
    // If a check fails the context stays null, which is what IsOpen reports.
    if (isValid && Width() > 0 && Height() > 0 && std::max(m_Info.frame_width, m_Info.frame_height) <= LargestSide)
        m_Context = th_decode_alloc(&m_Info, setup);

    // The setup data serves just to allocate the context, so it is freed whether or not that
    // happened.
    th_setup_free(setup);
    th_comment_clear(&comment);
}

VideoDecoder::~VideoDecoder()
{
    th_decode_free(m_Context);
    th_info_clear(&m_Info);
}

bool VideoDecoder::Decode(const VideoData::Packet& i_Frame)
{
    const ogg_packet packet = Wrap(i_Frame);
    // A positive result means a repeated frame, which is no error.
    return th_decode_packetin(m_Context, &packet, nullptr) >= 0;
}

void VideoDecoder::ReadPicture(Bitmap& o_Picture) const
{
    if (o_Picture.Width() != Width() || o_Picture.Height() != Height())
        o_Picture = Bitmap(Width(), Height());

    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(m_Context, planes);
    // 1 where the chroma planes are smaller than luma, as in 4:2:0, and 0 where they are equal.
    const int shiftX = planes[1].width < planes[0].width;
    const int shiftY = planes[1].height < planes[0].height;
    const int left = static_cast<int>(m_Info.pic_x);
    const int right = left + Width();

    for (int y = 0; y < Height(); ++y)
    {
        // The picture is a window in a larger coded frame. Its offset is added before the chroma
        // shift, so that colour stays aligned with luma.
        const int row = static_cast<int>(m_Info.pic_y) + y;
        const unsigned char* luma = planes[0].data + row * planes[0].stride;
        const unsigned char* blue = planes[1].data + (row >> shiftY) * planes[1].stride;
        const unsigned char* red = planes[2].data + (row >> shiftY) * planes[2].stride;
        // The planes run from the top down, while row 0 of the bitmap is the bottom one.
        Pixel* pixel = &o_Picture.At(0, Height() - 1 - y);
        for (int x = left; x < right; ++x)
            *pixel++ = ToPixel(luma[x], blue[x >> shiftX], red[x >> shiftX]);
    }
}
