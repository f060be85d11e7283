/*
 * Drives the motors of all joysticks that open, or the first haptic device when none does.
 * SetStrength acts only when the value changes, and first reopens the devices if the number of
 * joysticks differs from the last count.
 */
#include "engine/platform/Rumble.h"

#include <SDL.h>

namespace
{
constexpr Uint32 Subsystems = SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC;
// A pulse ends by itself after this long, even if no later call stops it.
constexpr Uint32 LongestPulseMs = 250;
}

Rumble::Rumble()
{
    SDL_InitSubSystem(Subsystems);
}

Rumble::~Rumble()
{
    // The handles belong to the subsystems, so they are closed before those shut down.
    closeDevices();
    SDL_QuitSubSystem(Subsystems);
}

void Rumble::SetStrength(float i_Strength)
{
    if (i_Strength == m_Strength)
        return;
    m_Strength = i_Strength;
    if (SDL_NumJoysticks() != m_KnownPadCount)
        openDevices();

    const auto level = static_cast<Uint16>(i_Strength * SDL_MAX_UINT16);
    for (SDL_Joystick* pad : m_Pads)
        SDL_JoystickRumble(pad, level, level, LongestPulseMs);
    // Level 0 already stops a pad, but the vibrator needs a separate stop call.
    if (m_Vibrator && level > 0)
        SDL_HapticRumblePlay(m_Vibrator, i_Strength, LongestPulseMs);
    else if (m_Vibrator)
        SDL_HapticRumbleStop(m_Vibrator);
}

void Rumble::openDevices()
{
    closeDevices();
    m_KnownPadCount = SDL_NumJoysticks();
    for (int i = 0; i < m_KnownPadCount; ++i)
        if (SDL_Joystick* pad = SDL_JoystickOpen(i))
            m_Pads.push_back(pad);
    if (m_Pads.empty() && SDL_NumHaptics() > 0)
        m_Vibrator = SDL_HapticOpen(0);
    if (m_Vibrator)
        SDL_HapticRumbleInit(m_Vibrator);
}

void Rumble::closeDevices()
{
    for (SDL_Joystick* pad : m_Pads)
        SDL_JoystickClose(pad);
    m_Pads.clear();
    if (m_Vibrator)
        SDL_HapticClose(m_Vibrator);
    m_Vibrator = nullptr;
}
