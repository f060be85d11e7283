#include "engine/audio/AudioClip.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/assets/Resources.h"

namespace
{
std::unique_ptr<Asset> ImportVorbis(ImportSource& i_Source)
{
    std::optional<SoundData> sound = SoundData::DecodeVorbis(std::move(i_Source.Bytes));
    if (!sound)
        return i_Source.Fail("not a whole Ogg Vorbis sound of one or two channels");
    return std::make_unique<AudioClip>(std::move(*sound));
}
}

AT_PROGRAM_START(Resources::AddImporter(".ogg", ImportVorbis));
