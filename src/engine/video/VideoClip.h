#pragma once

#include "engine/scene/assets/Asset.h"
#include "engine/video/VideoData.h"

/// A silent video from an Ogg Theora file. A file is taken apart only when the video is first needed, since a game
/// loads many that it may never show.
class VideoClip : public Asset
{
public:
    explicit VideoClip(VideoData i_Data) : m_Data(std::move(i_Data)), m_IsTakenApart(true) {}
    /// Of the bytes of an Ogg Theora file.
    explicit VideoClip(std::string i_File) : m_File(std::move(i_File)) {}

    /// None for a damaged file, which logs one error on the first call.
    const VideoData* Data() const;
    float Length() const;

private:
    mutable std::string m_File; ///< Until it has been taken apart.
    mutable std::optional<VideoData> m_Data;
    mutable bool m_IsTakenApart = false;
};
