#pragma once

#include "audio/data/AudioDataAmbient.h"
#include "engine/scene/Component.h"

class AudioClip;

namespace Ravix::Audio
{
/// The sound of a place, such as a stage's crowd or wind: loops on the ambient channel while its object is active.
class AmbientSound : public Component
{
public:
    static void Describe(Fields<AmbientSound>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Handle<AudioClip> m_Clip;
    AudioDataAmbient m_Audio;
    float m_FadeOut = 1.0f; ///< Seconds of game time over which it falls silent once its object goes.
};
}
