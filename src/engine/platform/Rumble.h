#pragma once

#include <vector>

// SDL's own names for its handles.
struct _SDL_Haptic;   // NOLINT(bugprone-reserved-identifier)
struct _SDL_Joystick; // NOLINT(bugprone-reserved-identifier)

/// The motors of a phone, or of the game pads that are plugged in.
class Rumble
{
public:
    Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;
    ~Rumble();

    /// From 0 to 1. Called every frame; the motors stop by themselves soon after the last change.
    void SetStrength(float i_Strength);

private:
    void openDevices();
    void closeDevices();

    std::vector<_SDL_Joystick*> m_Pads;
    _SDL_Haptic* m_Vibrator = nullptr;
    int m_KnownPadCount = -1;
    float m_Strength = 0.0f;
};
