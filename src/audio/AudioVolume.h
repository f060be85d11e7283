/*
 * Keeps five volume levels that ease towards their targets. Setters move only the target, `Update`
 * carries the current values along each frame, and the getters answer with the current value. A
 * new level is therefore not heard until `Update` or `Settle` has run.
 */
#pragma once

#include "framework/smoothing/AnimFloat.h"

/// The master level and one for each channel, from 0 to 1. A level that is set gets there gradually, on unscaled time.
class AudioVolume
{
public:
    static constexpr float DEFAULT_VOLUME = 1.0f;
    static constexpr float DEFAULT_SMOOTHTIME = 0.25f;

    // The short getters give the same eased value as the `Current` ones, not the target: halfway
    // through a fade from 1 to 0 they answer something in between.
    float Master() const { return CurrentMaster(); }
    float SoundEffects() const { return CurrentSoundEffects(); }
    float Ambient() const { return CurrentAmbient(); }
    float Music() const { return CurrentMusic(); }
    float UI() const { return CurrentUI(); }

    float CurrentMaster() const { return ValueMaster.Current(); }
    float CurrentSoundEffects() const { return ValueSFX.Current(); }
    float CurrentAmbient() const { return ValueAmbient.Current(); }
    float CurrentMusic() const { return ValueMusic.Current(); }
    float CurrentUI() const { return ValueUI.Current(); }

    // Out-of-range input is clamped, so 1.4 becomes 1 and -0.2 becomes 0.
    void SetMaster(float i_Level) { ValueMaster.SetTarget(Math::Clamp01(i_Level)); }
    void SetSoundEffects(float i_Level) { ValueSFX.SetTarget(Math::Clamp01(i_Level)); }
    void SetAmbient(float i_Level) { ValueAmbient.SetTarget(Math::Clamp01(i_Level)); }
    void SetMusic(float i_Level) { ValueMusic.SetTarget(Math::Clamp01(i_Level)); }
    void SetUI(float i_Level) { ValueUI.SetTarget(Math::Clamp01(i_Level)); }

    // Unscaled time lets a level finish its fade while game time is slowed or stopped.
    void Update() { advance(Time::UnscaledDelta()); }
    /// Puts every level at its target now.
    void Settle() { advance(DEFAULT_SMOOTHTIME); }

private:
    void advance(float i_Seconds)
    {
        // `Settle` passes the full 0.25 seconds, as long as the smoothing of each level. A level
        // left out of this list would never move.
        for (AnimFloat* level : {&ValueMaster, &ValueSFX, &ValueAmbient, &ValueMusic, &ValueUI})
            level->UpdateWithDelta(i_Seconds);
    }

    AnimFloat ValueMaster{DEFAULT_VOLUME, DEFAULT_SMOOTHTIME};
    AnimFloat ValueSFX{DEFAULT_VOLUME, DEFAULT_SMOOTHTIME};
    AnimFloat ValueAmbient{DEFAULT_VOLUME, DEFAULT_SMOOTHTIME};
    AnimFloat ValueMusic{DEFAULT_VOLUME, DEFAULT_SMOOTHTIME};
    AnimFloat ValueUI{DEFAULT_VOLUME, DEFAULT_SMOOTHTIME};
};
