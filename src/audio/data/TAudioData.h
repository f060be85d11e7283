#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Object.h"

namespace Ravix::Audio
{
BOOST_DEFINE_ENUM_CLASS(eAudioSpatialBlending, None, Spatial)

/// How a channel is to play a clip.
class IAudioData
{
public:
    virtual ~IAudioData() = default;

    /// From 0 to 1.
    virtual float Volume() const = 0;
    /// 1 leaves the clip as it is. Each call may draw another.
    virtual float Pitch() const = 0;
    /// Seconds of fading in.
    virtual float TransitionIn() const = 0;
    /// 1 for a sound that has a position, else 0.
    virtual float SpatialBlend() const = 0;
};

/// Base of the authored sound records, of which each channel has its kind.
class TAudioData : public IAudioData
{
public:
    static void Describe(Fields<TAudioData>& i_Fields);

    float Volume() const override { return m_Volume; }
    float Pitch() const override { return 1.0f; }
    float TransitionIn() const override { return 0.0f; }
    float SpatialBlend() const override { return 0.0f; }

protected:
    TAudioData() = default;

    static float BlendOf(eAudioSpatialBlending i_Kind)
    {
        return i_Kind == eAudioSpatialBlending::Spatial ? 1.0f : 0.0f;
    }

    float m_Volume = 1.0f;
};
}
