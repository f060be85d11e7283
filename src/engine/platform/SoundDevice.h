#pragma once

#include <cstdint>
#include <span>

/// The loudspeakers. The mixer tops up their queue from the main thread each frame, so no sound code runs on another.
class SoundDevice
{
public:
    static constexpr int ChannelCount = 2;

    /// Without a device this logs a warning, and whatever is queued is dropped.
    explicit SoundDevice(int i_SampleRate);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    bool IsOpen() const { return m_Device != 0; }

    /// Left and right samples in turn, from -1 to 1.
    void Queue(std::span<const float> i_Samples);

    /// Sample pairs queued and not yet played.
    int QueuedFrames() const;

private:
    uint32_t m_Device = 0;
};
