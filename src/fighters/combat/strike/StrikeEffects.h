#pragma once

#include "audio/data/AudioDataSoundEffects.h"
#include "engine/platform/Haptics.h"
#include "framework/events/FlashParameters.h"
#include "presentation/shake/ShakeEffect.h"
#include "presentation/zoom/CameraZoom.h"
#include "sequencing/runtime/Args.h"

class AudioClip;

namespace Ravix::Game::Combats::Strike
{
/// The feedback of a landed hit. Every hit has its effect and its sound; one that the player gives or takes also shakes
/// the camera and the phone; and one that the player gives also flashes, pauses and zooms.
class StrikeEffects
{
public:
    static constexpr int HitStopLayer = 999;

    static void Describe(Fields<StrikeEffects>& i_Fields);

    /// Self is the attacker.
    void RunEffects(const Commands::Args& i_Args, const Vector3& i_Point, const Vector3& i_Direction) const;
    /// Looks back along the hit.
    static Quaternion GetHitRotation(const Vector3& i_Direction);

private:
    void spawnEffect(const Vector3& i_Point, const Vector3& i_Direction) const;
    void playSound(bool i_InvolvesPlayer) const;
    void flashAndPause() const;
    void shake() const;

    bool m_UseHitStop = true;
    float m_HitStopTimeScale = 0.05f;
    float m_HitStopDelay = 0.1f; ///< Unscaled seconds, as is the duration.
    float m_HitStopDuration = 0.1f;

    bool m_UseEffect = true;
    bool m_UsePool = true; ///< Otherwise the effect has to destroy itself.
    Handle<SceneObject> m_HitEffect;

    bool m_UseShake = false;
    float m_ShakeDuration = 0.5f;
    float m_ShakeDelay = 0.0f;
    Cameras::TransformShake::ShakeEffect m_ShakeEffect = Cameras::TransformShake::ShakeEffect::Create();

    bool m_UseZoom = false;
    Cameras::CameraZoom::ZoomParameters m_CameraZoom;

    Handle<AudioClip> m_StrikeClip;
    Audio::AudioDataSoundEffects m_StrikeAudioData;

    bool m_UseFlash = false;
    FlashParameters m_FlashParameters;

    bool m_UseHaptics = false;
    HapticPreset m_Haptic{};
};
}
