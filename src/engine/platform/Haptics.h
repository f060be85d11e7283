#pragma once

#include <boost/describe/enum.hpp>

enum class HapticPreset
{
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};
BOOST_DESCRIBE_ENUM(HapticPreset, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                    RigidImpact, SoftImpact)

/// Short vibrations. The window plays them on whatever can rumble.
namespace Haptics
{
/// Cuts short the pattern before it.
void Play(HapticPreset i_Preset);

HapticPreset LastPlayed();
int PlayCount();

/// How hard the motor should run right now, from 0 to 1.
float Strength();
}
