#include "engine/audio/SoundData.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace
{
std::optional<SoundData> Decode(OggVorbis_File& o_File)
{
    const vorbis_info* format = ov_info(&o_File, -1);
    if (ov_streams(&o_File) != 1 || !format || format->channels > 2 || format->rate > 384000)
        return std::nullopt;

    SoundData sound{{}, format->channels, static_cast<int>(format->rate)};
    float** channels = nullptr;
    while (const long frames = ov_read_float(&o_File, &channels, 4096, nullptr))
    {
        if (frames < 0)
            return std::nullopt;
        for (long frame = 0; frame < frames; ++frame)
            for (int channel = 0; channel < sound.Channels; ++channel)
                sound.Samples.push_back(channels[channel][frame]);
    }
    if (sound.Samples.empty() || !ogg_stream_eos(&o_File.os))
        return std::nullopt;
    sound.Samples.shrink_to_fit();
    return sound;
}
}

std::optional<SoundData> SoundData::DecodeVorbis(std::string i_Bytes)
{
    FILE* stream = fmemopen(i_Bytes.data(), i_Bytes.size(), "rb");
    if (!stream)
        return std::nullopt;
    OggVorbis_File file;
    if (ov_open(stream, &file, nullptr, 0) != 0) // Only success passes the stream on to be closed.
    {
        std::fclose(stream);
        return std::nullopt;
    }
    std::optional<SoundData> sound = Decode(file);
    ov_clear(&file);
    return sound;
}
