/*
 * Raises camera, haptic, time and impulse effects, which the person playing sees or feels. Each
 * perform therefore first asks isPlayer, which is false for a null fighter as well, so fights
 * among other characters cause none of them. Most look at self's fighter; the shake also accepts
 * the target, and the zoom asks the fighter of its own property. Past that gate, the work is
 * handed to a manager, an event or the parameters themselves.
 */
#include "match/commands/PresentationCommands.h"

#include "audio/HapticManager.h"
#include "engine/core/data/Fields.h"
#include "framework/events/EventManager.h"
#include "framework/time/TimeManager.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/shake/CameraShake.h"

namespace Ravix::Commands
{
REGISTER_TYPE(CMD_CameraBurstShake);
REGISTER_TYPE(CMD_CameraZoom);
REGISTER_TYPE(CMD_Haptic);
REGISTER_TYPE(CMD_TimeControl);
REGISTER_TYPE(CMD_TriggerImpulse);

void CMD_CameraBurstShake::Describe(Fields<CMD_CameraBurstShake>& i_Fields)
{
    i_Fields.Add("m_Delay", &CMD_CameraBurstShake::m_Delay)
        .Add("m_Duration", &CMD_CameraBurstShake::m_Duration)
        .Add("m_Effect", &CMD_CameraBurstShake::m_Effect);
}

std::string CMD_CameraBurstShake::CMD_NAME() const
{
    return fmt::format("Burst Shake Camera for {0} seconds", m_Duration);
}

void CMD_CameraBurstShake::perform(const Args& i_Args) const
{
    // It is enough that one side is the player: a blow from the player or one that lands on the
    // player shakes the camera, while one between two other fighters does not.
    if (!isPlayer(selfFighter(i_Args)) && !isPlayer(i_Args.GetComponentFromTarget<TCharacter>()))
        return;
    // The manager may have no shake to offer, in which case the burst is dropped and not kept for
    // later.
    if (Game::Cameras::CameraShake* camera = CameraManager::Instance()->GetCameraShake())
        camera->AddBurstShake(m_Delay, m_Duration, m_Effect);
}

void CMD_CameraZoom::Describe(Fields<CMD_CameraZoom>& i_Fields)
{
    i_Fields.Add("m_Object", &CMD_CameraZoom::m_Object).Add("m_Parameters", &CMD_CameraZoom::m_Parameters);
}

std::string CMD_CameraZoom::CMD_NAME() const
{
    return fmt::format("Camera Zoom with {0} FOV for {1} Seconds ", m_Parameters.TargetFOV, m_Parameters.Duration);
}

void CMD_CameraZoom::perform(const Args& i_Args) const
{
    // The fighter comes from m_Object and not from self, so the zoom can follow someone other than
    // the one who runs the command, provided that it is the player.
    if (isPlayer(m_Object.Get<TCharacter>(i_Args)))
        m_Parameters.Raise();
}

void CMD_Haptic::Describe(Fields<CMD_Haptic>& i_Fields)
{
    i_Fields.Add("m_Haptic", &CMD_Haptic::m_Haptic);
}

std::string CMD_Haptic::CMD_NAME() const
{
    return fmt::format("Haptic => {0}", EnumName(m_Haptic));
}

void CMD_Haptic::perform(const Args& i_Args) const
{
    // Self alone counts here: a player who is merely the target feels nothing from this command.
    if (isPlayer(selfFighter(i_Args)))
        HapticManager::Instance()->Haptic(m_Haptic);
}

void CMD_TimeControl::Describe(Fields<CMD_TimeControl>& i_Fields)
{
    i_Fields.Add("m_TimeScale", &CMD_TimeControl::m_TimeScale)
        .Add("m_Delay", &CMD_TimeControl::m_Delay)
        .Add("m_Duration", &CMD_TimeControl::m_Duration)
        .Add("m_Layer", &CMD_TimeControl::m_Layer);
}

std::string CMD_TimeControl::CMD_NAME() const
{
    return fmt::format("Time Control With Time Scale {0}s and Duration Of {1} Seconds", m_TimeScale, m_Duration);
}

void CMD_TimeControl::perform(const Args& i_Args) const
{
    // The duration goes before the delay, the reverse of their order in Describe. Both are plain
    // numbers, so swapping them would still compile.
    if (isPlayer(selfFighter(i_Args)))
        Game::Managers::TimeManager::Instance()->SetTimeScale(m_TimeScale, m_Duration, m_Delay, m_Layer);
}

void CMD_TriggerImpulse::Describe(Fields<CMD_TriggerImpulse>& i_Fields)
{
    i_Fields.Add("m_Intensity", &CMD_TriggerImpulse::m_Intensity);
}

std::string CMD_TriggerImpulse::CMD_NAME() const
{
    return fmt::format("Trigger Impulse Intensity :{0}:", m_Intensity);
}

void CMD_TriggerImpulse::perform(const Args& i_Args) const
{
    // Sent as an event and not to a manager, so this command does not know who answers it. The
    // intensity is passed on as it was set.
    if (isPlayer(selfFighter(i_Args)))
        Game::Managers::EventManager::ObjectImpulseEvent::Trigger(m_Intensity);
}
}
