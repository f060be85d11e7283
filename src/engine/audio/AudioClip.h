#pragma once

#include "engine/audio/SoundData.h"
#include "engine/scene/assets/Asset.h"

#include <memory>

/// A sound, from an Ogg Vorbis file or made at run time. A file is decoded when the sound is first needed, or by
/// `SoundWarmer` at the end of the frame, so that the first frame, which plays few of them, waits for none.
class AudioClip : public Asset
{
public:
    explicit AudioClip(SoundData i_Sound) : m_Sound(std::make_shared<const SoundData>(std::move(i_Sound))) {}
    /// Of the bytes of an Ogg Vorbis file.
    explicit AudioClip(std::string i_File) : m_File(std::move(i_File)) {}

    /// False for a damaged file, which logs one error when it is first needed.
    bool IsPlayable() const { return !Sound()->Samples.empty(); }
    float Length() const { return static_cast<float>(Sound()->Seconds()); }
    /// Shared, so that a sound can die away after its clip is gone. Never null.
    const std::shared_ptr<const SoundData>& Sound() const;

private:
    mutable std::string m_File; ///< Until it has been decoded.
    mutable std::shared_ptr<const SoundData> m_Sound;
};
