/*
 * Turns Vorbis files or float samples into 16-bit samples with the channels in turn. DecodeVorbis
 * opens the bytes as a stream and hands it to Decode, which gives a sound only if the whole stream
 * was read, so callers never get part of one.
 */
#include "engine/audio/SoundData.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace
{
int16_t Quantized(float i_Sample)
{
    // 1.0 scales to 32768, one more than 16 bits hold, and is clamped to 32767; -1.0 fits as
    // -32768. NaN passes through a clamp, so it is tested first and becomes 0.
    const float scaled = std::nearbyint(i_Sample * SoundData::FullScale);
    return static_cast<int16_t>(
        std::isnan(scaled) ? 0.0f : std::clamp(scaled, -SoundData::FullScale, SoundData::FullScale - 1));
}

std::optional<SoundData> Decode(OggVorbis_File& o_File)
{
    const vorbis_info* format = ov_info(&o_File, -1);
    // A file of several chained streams could change its rate or channels midway, which one
    // SoundData can't express.
    if (ov_streams(&o_File) != 1 || !format || format->channels > 2 || format->rate > 384000)
        return std::nullopt;

    SoundData sound{{}, format->channels, static_cast<int>(format->rate)};
    // Sized once from the stream's own count, since growing would hold the old and the new block at once.
    if (const ogg_int64_t frames = ov_pcm_total(&o_File, -1); frames > 0 && frames < (ogg_int64_t{1} << 28))
        sound.Samples.reserve(static_cast<size_t>(frames) * static_cast<size_t>(format->channels));
    float** channels = nullptr;
    while (const long frames = ov_read_float(&o_File, &channels, 4096, nullptr))
    {
        if (frames < 0)
            return std::nullopt;
        for (long frame = 0; frame < frames; ++frame)
            for (int channel = 0; channel < sound.Channels; ++channel)
                sound.Samples.push_back(Quantized(channels[channel][frame]));
    }
    // A file cut short may read to its end without an error; the end-of-stream mark on the last
    // page tells a whole one.
    if (sound.Samples.empty() || !ogg_stream_eos(&o_File.os))
        return std::nullopt;
    sound.Samples.shrink_to_fit();
    return sound;
}
}

SoundData SoundData::FromFloats(std::span<const float> i_Samples, int i_Channels, int i_SampleRate)
{
    // Samples are stored in the order given, so two channels must already alternate.
    SoundData sound{{}, i_Channels, i_SampleRate};
    sound.Samples.reserve(i_Samples.size());
    for (const float sample : i_Samples)
        sound.Samples.push_back(Quantized(sample));
    return sound;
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
    // Closes the stream too, which reads from i_Bytes and so must not outlive it.
    ov_clear(&file);
    return sound;
}
