#pragma once

#include <filesystem>
#include <memory>

class Bitmap;

/// Writes pictures to an Ogg Theora file. The same pictures always give the same bytes. Failures are logged.
class VideoEncoder
{
public:
    static constexpr int BestQuality = 63;
    static constexpr int UsualQuality = 44;

    /// Null when the file can't be written or the size makes no sense.
    static std::unique_ptr<VideoEncoder> Open(const std::filesystem::path& i_File, int i_Width, int i_Height,
                                              int i_FrameRate, int i_Quality = UsualQuality);
    /// Finishes the file if that has not been done.
    ~VideoEncoder();

    /// A picture of another size is stretched to fit.
    bool AddFrame(const Bitmap& i_Picture);
    /// Whether the whole file was written, with at least one frame.
    bool Finish();

private:
    struct Stream;

    explicit VideoEncoder(std::unique_ptr<Stream> i_Stream);

    std::unique_ptr<Stream> m_Stream; ///< Null once finished.
};
