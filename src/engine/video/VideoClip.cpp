#include "engine/video/VideoClip.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/assets/Resources.h"

namespace
{
std::unique_ptr<Asset> ImportTheora(ImportSource& i_Source)
{
    std::optional<VideoData> video = VideoData::Parse(i_Source.Bytes);
    if (!video)
        return i_Source.Fail("not a whole Ogg Theora video");
    return std::make_unique<VideoClip>(std::move(*video));
}
}

AT_PROGRAM_START(Resources::AddImporter(".ogv", ImportTheora));
