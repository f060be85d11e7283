#pragma once

#include "engine/core/Object.h"

class AudioMixerGroup;

namespace Ravix::Audio
{
class AudioEmitter;
}

namespace RavixSDK
{
struct AudioVariablesEditorBase
{
    static void Describe(Fields<AudioVariablesEditorBase>& i_Fields);

    Handle<Ravix::Audio::AudioEmitter> EmitterTemplate;
    Handle<AudioMixerGroup> SoundEffectMixer;
    Handle<AudioMixerGroup> MusicMixer;
    Handle<AudioMixerGroup> AmbientMixer;
    Handle<AudioMixerGroup> UIMixer;
};

struct AudioVariablesEditor : AudioVariablesEditorBase
{
};
}
