/*
 * Imports .ogv files as clips that keep the raw bytes until Data is first called, which parses
 * them and drops them.
 */
#include "engine/video/VideoClip.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/assets/Resources.h"

namespace
{
std::unique_ptr<Asset> ImportTheora(ImportSource& i_Source)
{
    return std::make_unique<VideoClip>(std::move(i_Source.Bytes));
}
}

const VideoData* VideoClip::Data() const
{
    if (!m_IsTakenApart)
    {
        // Set before the outcome is known, so a damaged file is parsed and logged once and later
        // calls return null.
        m_IsTakenApart = true;
        m_Data = VideoData::Parse(m_File);
        if (!m_Data)
            Log::Error("{}: not a whole Ogg Theora video", Path());
        m_File = std::string();
    }
    return m_Data ? &*m_Data : nullptr;
}

float VideoClip::Length() const
{
    const VideoData* video = Data();
    return video ? static_cast<float>(static_cast<double>(video->Frames.size()) / video->FrameRate) : 0.0f;
}

AT_PROGRAM_START(Resources::AddImporter(".ogv", ImportTheora));
