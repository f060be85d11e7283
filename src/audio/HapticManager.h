#pragma once

#include "engine/platform/Haptics.h"
#include "framework/services/Singleton.h"

/// Plays vibrations, unless the player has switched them off.
class HapticManager : public RavixSDK::Singleton<HapticManager>
{
public:
    bool IsHapicEnabled() const;
    void SetIsHapicEnabled(bool i_IsEnabled);

    void Haptic(HapticPreset i_Preset) const;
};
