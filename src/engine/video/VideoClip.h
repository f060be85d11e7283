#pragma once

#include "engine/scene/assets/Asset.h"
#include "engine/video/VideoData.h"

/// A silent video from an Ogg Theora file.
class VideoClip : public Asset
{
public:
    explicit VideoClip(VideoData i_Data) : m_Data(std::move(i_Data)) {}

    const VideoData& Data() const { return m_Data; }
    float Length() const { return static_cast<float>(static_cast<double>(m_Data.Frames.size()) / m_Data.FrameRate); }

private:
    VideoData m_Data;
};
