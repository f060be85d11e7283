/*
 * Plays haptic presets while game time stands still and counts their pulses.
 */
#include "engine/platform/Haptics.h"

#include "support/WorldTest.h"

using HapticsTest = WorldTest;

TEST_F(HapticsTest, APatternPulsesOnRealTimeAndEnds)
{
    Time::SetScale(0.0f);
    for (const auto& [preset, expected] : {std::pair{HapticPreset::Failure, 3},
                                           {HapticPreset::SoftImpact, 1},
                                           {HapticPreset::None, 0},
                                           {HapticPreset{99}, 0}})
    {
        // The number 99 belongs to no preset in use here and must stay silent, as None does.
        Haptics::Play(preset);
        int pulses = 0;
        bool wasOn = false;
        for (int frame = 0; frame < 60; ++frame, Step())
        {
            const bool isOn = Haptics::Strength() > 0.0f;
            // Counts only the change from off to on, so a pulse lasting several frames is one.
            pulses += isOn && !wasOn;
            wasOn = isOn;
        }
        EXPECT_EQ(pulses, expected);
        EXPECT_FALSE(wasOn);
    }
}
