#pragma once

#include "engine/audio/SoundData.h"
#include "engine/scene/assets/Asset.h"

/// A sound, from an Ogg Vorbis file or made at run time.
class AudioClip : public Asset
{
public:
    explicit AudioClip(SoundData i_Sound) : m_Sound(std::make_shared<const SoundData>(std::move(i_Sound))) {}

    float Length() const { return static_cast<float>(m_Sound->Seconds()); }
    /// Shared, so that a sound can die away after its clip is gone.
    const std::shared_ptr<const SoundData>& Sound() const { return m_Sound; }

private:
    std::shared_ptr<const SoundData> m_Sound;
};
