/*
 * Makes a clip from the bytes of an .ogg file straight away and puts off the decoding, which runs
 * once on whichever thread comes first. The first call of Sound then moves the samples into the
 * clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundWarmer.h"
#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/assets/Resources.h"

namespace
{
std::unique_ptr<Asset> ImportVorbis(ImportSource& i_Source)
{
    auto clip = std::make_unique<AudioClip>(std::move(i_Source.Bytes));
    SoundWarmer::Add(*clip);
    return clip;
}
}

void PendingSound::Decode()
{
    std::call_once(Decoded, [this] {
        Sound = SoundData::DecodeVorbis(std::exchange(File, std::string()));
        m_IsDecoded.store(true, std::memory_order_release);
    });
}

const std::shared_ptr<const SoundData>& AudioClip::Sound() const
{
    if (!m_Sound)
    {
        std::optional<SoundData> sound;
        if (m_Pending)
        {
            // Returns only once the decoding is done, here or on another thread, so Sound can be
            // moved out without a lock.
            m_Pending->Decode();
            sound = std::move(m_Pending->Sound);
            m_Pending.reset();
        }
        if (!sound)
            Log::Error("{}: not a whole Ogg Vorbis sound of one or two channels", Path());
        m_Sound = std::make_shared<const SoundData>(sound ? std::move(*sound) : SoundData());
    }
    return m_Sound;
}

AT_PROGRAM_START(Resources::AddImporter(".ogg", ImportVorbis));
