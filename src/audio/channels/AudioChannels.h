/*
 * Defines the four kinds of channel, which differ in their level, their mixer group and whether
 * their emitters loop. Pooling, playing and stopping are all left to `TAudioChannel`.
 */
#pragma once

#include "audio/channels/TAudioChannel.h"

namespace Ravix::Audio
{
/// One-shot sounds of the fight.
class AudioChannelSoundEffect : public TAudioChannel
{
public:
    using TAudioChannel::TAudioChannel;

protected:
    float Volume() const override;
    AudioMixerGroup* MixerGroup() const override;
    // Looping is set once, when the emitter is made, because an emitter stays in its channel's
    // pool. A null emitter passes through `withLoop` unchanged.
    AudioEmitter* CreateEmitter() override { return withLoop(TAudioChannel::CreateEmitter(), false); }
};

/// Background sounds, which loop until they are stopped.
class AudioChannelAmbient : public TAudioChannel
{
public:
    using TAudioChannel::TAudioChannel;

protected:
    float Volume() const override;
    AudioMixerGroup* MixerGroup() const override;
    // A looping source doesn't end by itself, so its emitter stays in use, and the routine from
    // `Play` stays pending, until a stop.
    AudioEmitter* CreateEmitter() override { return withLoop(TAudioChannel::CreateEmitter(), true); }
};

/// Music, which loops until it is stopped.
class AudioChannelMusic : public TAudioChannel
{
public:
    using TAudioChannel::TAudioChannel;

protected:
    float Volume() const override;
    AudioMixerGroup* MixerGroup() const override;
    AudioEmitter* CreateEmitter() override { return withLoop(TAudioChannel::CreateEmitter(), true); }
};

/// One-shot sounds of the interface.
class AudioChannelUI : public TAudioChannel
{
public:
    using TAudioChannel::TAudioChannel;

protected:
    float Volume() const override;
    AudioMixerGroup* MixerGroup() const override;
    // Without looping, the emitter returns to the pool once the clip has run out.
    AudioEmitter* CreateEmitter() override { return withLoop(TAudioChannel::CreateEmitter(), false); }
};
}
