#pragma once

#include "engine/audio/SoundData.h"
#include "engine/scene/assets/Asset.h"

#include <atomic>
#include <memory>
#include <mutex>

/// An Ogg Vorbis file's bytes until they are decoded, once, by whoever comes first: `SoundWarmer`'s threads or the
/// first to need the sound, who waits while a thread is at it.
struct PendingSound
{
    explicit PendingSound(std::string i_File) : File(std::move(i_File)) {}

    void Decode();
    /// Without waiting.
    bool IsDecoded() const { return m_IsDecoded.load(std::memory_order_acquire); }

    std::once_flag Decoded;
    std::string File;
    std::optional<SoundData> Sound; ///< Nothing for a damaged file.

private:
    std::atomic<bool> m_IsDecoded = false;
};

/// A sound, from an Ogg Vorbis file or made at run time. A file is decoded in the background as soon as it loads (see
/// `SoundWarmer`), so that the frame that first plays it, such as the first frame with its music, seldom waits.
class AudioClip : public Asset
{
public:
    explicit AudioClip(SoundData i_Sound) : m_Sound(std::make_shared<const SoundData>(std::move(i_Sound))) {}
    /// Of the bytes of an Ogg Vorbis file.
    explicit AudioClip(std::string i_File) : m_Pending(std::make_shared<PendingSound>(std::move(i_File))) {}

    /// False for a damaged file, which logs one error when it is first needed.
    bool IsPlayable() const { return !Sound()->Samples.empty(); }
    float Length() const { return static_cast<float>(Sound()->Seconds()); }
    /// Shared, so that a sound can die away after its clip is gone. Never null.
    const std::shared_ptr<const SoundData>& Sound() const;
    /// Until the sound has been needed; null for one made at run time.
    const std::shared_ptr<PendingSound>& Pending() const { return m_Pending; }

private:
    mutable std::shared_ptr<PendingSound> m_Pending;
    mutable std::shared_ptr<const SoundData> m_Sound;
};
