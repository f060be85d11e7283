/*
 * Gives the feedback of a hit: a spawned effect, a sound, a screen flash, a hit stop, haptics, a
 * camera shake and a zoom. RunEffects finds out whether a player struck or was struck, and that
 * decides which of them run. The effect and the sound belong to every hit, while the rest is kept
 * for hits that concern a player. Each kind also has its own switch or asset in the authored data.
 */
#include "fighters/combat/strike/StrikeEffects.h"

#include "audio/HapticManager.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/Scene.h"
#include "fighters/character/TCharacter.h"
#include "fighters/settings/AIDataVariableEditor.h"
#include "framework/events/EventManager.h"
#include "framework/pools/PoolManager.h"
#include "framework/time/TimeManager.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/shake/CameraShake.h"

namespace Ravix::Game::Combats::Strike
{
namespace
{
// Either side of a hit may lack a character, which then counts as not being a player.
bool IsPlayer(const Characters::TCharacter* i_Character)
{
    return i_Character && i_Character->IsPlayer();
}
}

void StrikeEffects::Describe(Fields<StrikeEffects>& i_Fields)
{
    i_Fields.Add("m_UseHitStop", &StrikeEffects::m_UseHitStop)
        .Add("m_HitStopTimeScale", &StrikeEffects::m_HitStopTimeScale)
        .Add("m_HitStopDelay", &StrikeEffects::m_HitStopDelay)
        .Add("m_HitStopDuration", &StrikeEffects::m_HitStopDuration)
        .Add("m_UseEffect", &StrikeEffects::m_UseEffect)
        .Add("m_UsePool", &StrikeEffects::m_UsePool)
        .Add("m_HitEffect", &StrikeEffects::m_HitEffect)
        .Add("m_UseShake", &StrikeEffects::m_UseShake)
        .Add("m_ShakeDuration", &StrikeEffects::m_ShakeDuration)
        .Add("m_ShakeDelay", &StrikeEffects::m_ShakeDelay)
        .Add("m_ShakeEffect", &StrikeEffects::m_ShakeEffect)
        .Add("m_UseZoom", &StrikeEffects::m_UseZoom)
        .Add("m_CameraZoom", &StrikeEffects::m_CameraZoom)
        .Add("m_StrikeClip", &StrikeEffects::m_StrikeClip)
        .Add("m_StrikeAudioData", &StrikeEffects::m_StrikeAudioData)
        .Add("m_UseFlash", &StrikeEffects::m_UseFlash)
        .Add("m_FlashParameters", &StrikeEffects::m_FlashParameters)
        .Add("m_UseHaptics", &StrikeEffects::m_UseHaptics)
        .Add("m_Haptic", &StrikeEffects::m_Haptic);
}

// When a player strikes, everything that is switched on runs. When another fighter strikes a
// player, the flash, the hit stop and the zoom are left out, but the shake and the haptics stay.
// Between two others, only the effect and the sound remain.
void StrikeEffects::RunEffects(const Commands::Args& i_Args, const Vector3& i_Point, const Vector3& i_Direction) const
{
    const bool isByPlayer = IsPlayer(i_Args.GetComponentFromSelf<Characters::TCharacter>());
    const bool involvesPlayer = isByPlayer || IsPlayer(i_Args.GetComponentFromTarget<Characters::TCharacter>());

    spawnEffect(i_Point, i_Direction);
    playSound(involvesPlayer);
    if (isByPlayer)
        flashAndPause();
    if (involvesPlayer)
        shake();
    if (isByPlayer && m_UseZoom)
        m_CameraZoom.Raise();
}

// The effect looks back along the hit. A look direction parallel to its up vector leaves the roll
// undefined, so a hit straight up, such as (0, 3, 0), takes Right as its up vector instead.
Quaternion StrikeEffects::GetHitRotation(const Vector3& i_Direction)
{
    return LookRotation(-i_Direction, Approximately(Normalized(i_Direction), Up) ? Right : Up);
}

void StrikeEffects::spawnEffect(const Vector3& i_Point, const Vector3& i_Direction) const
{
    if (!m_UseEffect || !m_HitEffect)
        return;
    if (m_UsePool)
        RavixSDK::PoolManager::Instance()->Get(m_HitEffect, i_Point, GetHitRotation(i_Direction));
    else
        Instantiate(m_HitEffect, i_Point, GetHitRotation(i_Direction));
}

void StrikeEffects::playSound(bool i_InvolvesPlayer) const
{
    if (!m_StrikeClip)
        return;
    // Only the volume differs for hits without a player; the other audio settings stay as
    // authored.
    const float volume = i_InvolvesPlayer ? m_StrikeAudioData.Volume() : Datas::AIDataVariableEditor::Get().AudioVolume;
    SoundManager::Instance()->SoundEffect.Play(m_StrikeClip, m_StrikeAudioData.WithVolume(volume));
}

void StrikeEffects::flashAndPause() const
{
    if (m_UseFlash)
        Managers::EventManager::ScreenFlashDamageEvent::Trigger(m_FlashParameters);
    // Negative authored values are raised to 0. A time scale of -0.2 therefore asks for 0, a full
    // stop, and a negative delay for none.
    if (m_UseHitStop)
        Managers::TimeManager::Instance()->SetTimeScale(std::max(m_HitStopTimeScale, 0.0f),
                                                        std::max(m_HitStopDuration, 0.0f),
                                                        std::max(m_HitStopDelay, 0.0f), HitStopLayer);
}

void StrikeEffects::shake() const
{
    // Haptics do not depend on the shake switch, so either can run without the other.
    if (m_UseHaptics)
        HapticManager::Instance()->Haptic(m_Haptic);
    // With the shake switched off the camera manager is not asked at all, and a missing camera
    // shake is skipped in the same way.
    if (Cameras::CameraShake* camera = m_UseShake ? CameraManager::Instance()->GetCameraShake() : nullptr)
        camera->AddBurstShake(m_ShakeDelay, m_ShakeDuration, m_ShakeEffect);
}
}
