#pragma once

#include "engine/platform/Haptics.h"
#include "match/commands/InstantCommand.h"
#include "presentation/shake/ShakeEffect.h"
#include "presentation/zoom/CameraZoom.h"

// Only what the player does moves the camera, shakes the phone or bends time.
namespace Ravix::Commands
{
/// Also when the player is the target.
class CMD_CameraBurstShake final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_CameraBurstShake>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    float m_Delay = 0.0f;
    float m_Duration = 0.5f;
    Game::Cameras::TransformShake::ShakeEffect m_Effect;
};

class CMD_CameraZoom final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_CameraZoom>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    PropertyGetSceneObject m_Object; ///< Who has to be the player.
    Game::Cameras::CameraZoom::ZoomParameters m_Parameters;
};

class CMD_Haptic final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_Haptic>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    HapticPreset m_Haptic{};
};

/// Holds a time scale on a layer. Its times are unscaled seconds.
class CMD_TimeControl final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_TimeControl>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    float m_TimeScale = 0.05f;
    float m_Delay = 0.1f;
    float m_Duration = 0.1f;
    int m_Layer = 9999;
};

/// Makes the stage's props jump.
class CMD_TriggerImpulse final : public InstantCommand
{
public:
    static void Describe(Fields<CMD_TriggerImpulse>& i_Fields);
    std::string CMD_NAME() const override;

private:
    void perform(const Args& i_Args) const override;

    float m_Intensity = 1.0f;
};
}
