#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/assets/Resources.h"

/// A clip whose every sample is the same, so that the mix shows its gain.
inline AudioClip* MakeSteadyClip(float i_Level, float i_Seconds)
{
    return Resources::Create<AudioClip>(
        SoundData::FromFloats(std::vector(static_cast<size_t>(i_Seconds * 44100), i_Level)));
}

/// The left and right samples that the loudspeakers would get next.
inline std::vector<Vector2> Listen(float i_Seconds)
{
    std::vector<float> samples(static_cast<size_t>(Math::RoundToInt(i_Seconds * Voice::SampleRate)) * 2);
    AudioMixer::Get().Mix(samples);
    std::vector<Vector2> frames;
    for (size_t i = 0; i < samples.size(); i += 2)
        frames.emplace_back(samples[i], samples[i + 1]);
    return frames;
}
