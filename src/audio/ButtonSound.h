#pragma once

#include "audio/data/AudioDataSoundUI.h"
#include "engine/scene/Component.h"
#include "framework/buttons/IButtonComponent.h"

class AudioClip;

namespace Ravix::Audio
{
/// Plays a sound on the interface channel when its button is clicked.
class ButtonSound : public Component, public RavixSDK::IButtonComponent
{
public:
    static void Describe(Fields<ButtonSound>& i_Fields);

    void OnClick() override;
    void OnUp() override {}
    void OnDown() override {}

private:
    Handle<AudioClip> m_Clip;
    AudioDataSoundUI m_Audio;
};
}
