/*
 * Plays samples through SDL's audio queue: the constructor opens and starts the device, and the
 * other methods do nothing or give 0 when that failed.
 */
#include "engine/platform/SoundDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>

SoundDevice::SoundDevice(int i_SampleRate)
{
    SDL_AudioSpec format{};
    format.freq = i_SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = ChannelCount;
    format.samples = 512;
    // Without a callback SDL plays from the queue that Queue fills.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        m_Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens a device paused.
    if (IsOpen())
        SDL_PauseAudioDevice(m_Device, 0);
    else
        Log::Warning("No sound device, so the game is silent: {}", SDL_GetError());
}

SoundDevice::~SoundDevice()
{
    if (IsOpen())
        SDL_CloseAudioDevice(m_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Queue(std::span<const float> i_Samples)
{
    if (IsOpen())
        SDL_QueueAudio(m_Device, i_Samples.data(), static_cast<uint32_t>(i_Samples.size_bytes()));
}

int SoundDevice::QueuedFrames() const
{
    // A frame is two floats, so 4096 queued bytes are 512 frames.
    return IsOpen() ? static_cast<int>(SDL_GetQueuedAudioSize(m_Device) / (ChannelCount * sizeof(float))) : 0;
}
