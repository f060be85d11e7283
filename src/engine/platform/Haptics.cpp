/*
 * Remembers the last preset and when it began, and derives the motor strength from the clock
 * whenever it is asked. Nothing has to be ticked, so replacing the state is enough to start a new
 * pattern.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Time.h"
#include "engine/core/WorldLocal.h"

#include <array>

namespace
{
struct Pulse
{
    float Start = 0.0f; ///< Seconds into the pattern.
    float Length = 0.0f;
    float Strength = 0.0f;
};

using Pattern = std::array<Pulse, 3>;

/// In the order of the presets.
constexpr Pattern Patterns[] = {
    {{{0.0f, 0.03f, 0.35f}}},
    {{{0.0f, 0.05f, 0.4f}, {0.12f, 0.08f, 1.0f}}},
    {{{0.0f, 0.10f, 0.9f}, {0.20f, 0.05f, 0.45f}}},
    {{{0.0f, 0.07f, 0.6f}, {0.12f, 0.07f, 0.8f}, {0.24f, 0.16f, 1.0f}}},
    {{{0.0f, 0.04f, 0.3f}}},
    {{{0.0f, 0.08f, 0.6f}}},
    {{{0.0f, 0.15f, 1.0f}}},
    {{{0.0f, 0.04f, 1.0f}}},
    {{{0.0f, 0.15f, 0.25f}}},
};

struct HapticsState
{
    HapticPreset Preset = HapticPreset::None;
    double StartTime = 0.0;
    int PlayCount = 0;
};

WorldLocal<HapticsState> s_Haptics;
}

void Haptics::Play(HapticPreset i_Preset)
{
    *s_Haptics = {i_Preset, Time::PreciseNow(eClock::Unscaled), s_Haptics->PlayCount + 1};
}

HapticPreset Haptics::LastPlayed()
{
    return s_Haptics->Preset;
}

int Haptics::PlayCount()
{
    return s_Haptics->PlayCount;
}

float Haptics::Strength()
{
    // None is -1, which turns into the largest size_t, so the one range check below rejects it
    // too.
    const auto index = static_cast<size_t>(s_Haptics->Preset);
    if (index >= std::size(Patterns))
        return 0.0f;
    const double elapsed = Time::PreciseNow(eClock::Unscaled) - s_Haptics->StartTime;
    // For Success, 0.15 s falls in the second pulse (0.12 to 0.20) and gives 1, while 0.08 s falls
    // in the gap and gives 0. Unused pulses have no length and never match.
    for (const Pulse& pulse : Patterns[index])
        if (elapsed >= pulse.Start && elapsed < pulse.Start + pulse.Length)
            return pulse.Strength;
    return 0.0f;
}
