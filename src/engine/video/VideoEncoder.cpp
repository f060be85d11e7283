/*
 * Encodes bitmaps with libtheora and writes the packets to a file as Ogg pages. Open writes the
 * headers, each AddFrame first writes out the frame before it and then hands over a new one, and
 * Finish writes the last frame with the end mark. The Stream owns the file, the encoder and the
 * sample planes, and giving it up is what marks the encoder as finished.
 */
#include "engine/video/VideoEncoder.h"

#include "engine/core/Log.h"
#include "engine/render/texture/Bitmap.h"

#include <theora/theoraenc.h>

#include <array>
#include <fstream>

namespace
{
// Theora codes frames in blocks of 16 pixels, so 1080 becomes 1095 / 16 * 16 = 1088, while 1088
// stays as it is.
int RoundUpToBlock(int i_Pixels)
{
    return (i_Pixels + 15) / 16 * 16;
}

/// One row of the BT.601 matrix at video levels, in 8-bit fixed point.
unsigned char Weigh(const glm::ivec3& i_Rgb, const glm::ivec3& i_Weights, int i_Offset)
{
    const glm::ivec3 terms = i_Rgb * i_Weights;
    // White with the luma weights gives 220 * 255 + 128 = 56228, which shifts to 219 and with the
    // offset makes 235. The chroma weights add up to 0, so any grey gives 128.
    return static_cast<unsigned char>(((terms.x + terms.y + terms.z + 128) >> 8) + i_Offset);
}
}

struct VideoEncoder::Stream
{
    Stream(const std::filesystem::path& i_Path, int i_Width, int i_Height)
        : Path(i_Path), File(i_Path, std::ios::binary), Width(i_Width), Height(i_Height)
    {
        // A fixed serial number, since a random one would make equal videos differ in their bytes.
        ogg_stream_init(&Ogg, 1);
        for (size_t i = 0; i < Samples.size(); ++i)
        {
            // Luma has the full size and both chroma planes half of it each way, to match the
            // 4:2:0 format set in Open.
            const int width = RoundUpToBlock(Width) / (i == 0 ? 1 : 2);
            const int height = RoundUpToBlock(Height) / (i == 0 ? 1 : 2);
            Samples[i].resize(static_cast<size_t>(width) * height);
            // The plane points into the vector's storage, so Samples must not be resized after
            // this.
            Planes[i] = {width, height, width, Samples[i].data()};
        }
    }

    ~Stream()
    {
        th_encode_free(Encoder);
        ogg_stream_clear(&Ogg);
    }

    // Takes either ogg_stream_pageout, which gives a page once enough data has gathered, or
    // ogg_stream_flush, which also forces out a part-filled one.
    void WritePages(int (*i_NextPage)(ogg_stream_state*, ogg_page*))
    {
        for (ogg_page page; i_NextPage(&Ogg, &page) != 0;)
        {
            File.write(reinterpret_cast<const char*>(page.header), page.header_len);
            File.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    void WriteHeaders()
    {
        th_comment comment;
        th_comment_init(&comment);
        for (ogg_packet packet; th_encode_flushheader(Encoder, &comment, &packet) > 0;)
        {
            ogg_stream_packetin(&Ogg, &packet);
            // Flushing after each header keeps it off the next one's page, and the first frame
            // starts on a fresh page.
            WritePages(ogg_stream_flush);
        }
        th_comment_clear(&comment);
    }

    /// The encoder must be told which frame is the last, so each is written only when the next one or the end comes.
    /// A key frame gets a page of its own, whose position then names it, as common players expect.
    void WriteHeldFrame(bool i_IsLast)
    {
        // No frame is held yet at the first call. On the last call the flag puts the end-of-stream
        // mark on the packet, without which VideoData::Parse refuses the file.
        for (ogg_packet packet; th_encode_packetout(Encoder, i_IsLast, &packet) > 0;)
        {
            const bool isKey = th_packet_iskeyframe(&packet) == 1;
            if (isKey)
                WritePages(ogg_stream_flush);
            ogg_stream_packetin(&Ogg, &packet);
            if (isKey)
                WritePages(ogg_stream_flush);
        }
        WritePages(i_IsLast ? ogg_stream_flush : ogg_stream_pageout);
    }

    void FillPlanes(const Bitmap& i_Picture)
    {
        const auto colorAt = [&](int i_X, int i_Y) {
            // Positions in the padding are clamped to the last column or row, which is thus
            // repeated up to the block edge. The rest is nearest-pixel scaling: for a 200-wide
            // picture in a 100-wide video, column 99 reads 198.
            const int x = std::min(i_X, Width - 1) * i_Picture.Width() / Width;
            const int y = std::min(i_Y, Height - 1) * i_Picture.Height() / Height;
            // Bitmap rows count from the bottom, plane rows from the top.
            return glm::ivec3(i_Picture.At(x, i_Picture.Height() - 1 - y));
        };
        for (int y = 0; y < Planes[0].height; y += 2)
        {
            for (int x = 0; x < Planes[0].width; x += 2)
            {
                // Starts at 2 so that the division by 4 rounds to nearest: channel values 1, 1, 1
                // and 0 give 5 / 4 = 1 rather than 0.
                glm::ivec3 sum(2);
                for (int corner = 0; corner < 4; ++corner)
                {
                    // Corners 0 to 3 are the top left, top right, bottom left and bottom right of
                    // a 2x2 square. The plane sizes are multiples of 16, so the square always
                    // fits.
                    const int column = x + corner % 2, row = y + corner / 2;
                    const glm::ivec3 color = colorAt(column, row);
                    Planes[0].data[row * Planes[0].stride + column] = Weigh(color, {66, 129, 25}, 16);
                    sum += color;
                }
                const int chroma = y / 2 * Planes[1].stride + x / 2;
                Planes[1].data[chroma] = Weigh(sum / 4, {-38, -74, 112}, 128);
                Planes[2].data[chroma] = Weigh(sum / 4, {112, -94, -18}, 128);
            }
        }
    }

    std::filesystem::path Path;
    std::ofstream File;
    int Width;
    int Height;
    int FrameCount = 0;
    ogg_stream_state Ogg{};
    th_enc_ctx* Encoder = nullptr;
    std::array<std::vector<unsigned char>, 3> Samples;
    th_ycbcr_buffer Planes{};
};

std::unique_ptr<VideoEncoder> VideoEncoder::Open(const std::filesystem::path& i_File, int i_Width, int i_Height,
                                                 int i_FrameRate, int i_Quality)
{
    if (std::min({i_Width, i_Height, i_FrameRate}) <= 0)
    {
        Log::Error("{}: a video can't be {}x{} at {} frames a second", i_File.string(), i_Width, i_Height, i_FrameRate);
        return nullptr;
    }

    th_info info;
    th_info_init(&info);
    info.frame_width = RoundUpToBlock(i_Width);
    info.frame_height = RoundUpToBlock(i_Height);
    info.pic_width = i_Width;
    info.pic_height = i_Height;
    info.fps_numerator = i_FrameRate;
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = Math::Clamp(i_Quality, 0, BestQuality);

    auto stream = std::make_unique<Stream>(i_File, i_Width, i_Height);
    stream->Encoder = th_encode_alloc(&info);
    // Covers a file that can't be opened as well as settings the encoder refuses; the Stream frees
    // whatever was made.
    if (!stream->File || !stream->Encoder)
    {
        Log::Error("{} could not be written", i_File.string());
        return nullptr;
    }
    stream->WriteHeaders();
    return std::unique_ptr<VideoEncoder>(new VideoEncoder(std::move(stream)));
}

VideoEncoder::VideoEncoder(std::unique_ptr<Stream> i_Stream) : m_Stream(std::move(i_Stream)) {}

VideoEncoder::~VideoEncoder()
{
    Finish();
}

bool VideoEncoder::AddFrame(const Bitmap& i_Picture)
{
    if (!m_Stream || i_Picture.IsEmpty())
        return false;
    // A further picture proves that the held frame is not the last, so it can go out before the
    // encoder takes the new one.
    m_Stream->WriteHeldFrame(false);
    m_Stream->FillPlanes(i_Picture);
    ++m_Stream->FrameCount;
    return th_encode_ycbcr_in(m_Stream->Encoder, m_Stream->Planes) == 0 && m_Stream->File;
}

bool VideoEncoder::Finish()
{
    // Taking the stream out of the member makes later calls to AddFrame and Finish return false,
    // and lets the destructor call Finish again without effect.
    const std::unique_ptr<Stream> stream = std::move(m_Stream);
    if (!stream)
        return false;
    stream->WriteHeldFrame(true);
    // Closed before the check, because buffered bytes may fail to be written only now.
    stream->File.close();
    if (!stream->File)
        Log::Error("{} could not be written", stream->Path.string());
    else if (stream->FrameCount == 0)
        Log::Error("{} has no frames", stream->Path.string());
    return stream->File && stream->FrameCount > 0;
}
