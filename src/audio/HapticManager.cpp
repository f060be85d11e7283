/*
 * Stores the player's vibration switch and reads it again for each request, so a change applies
 * from the next one.
 */
#include "audio/HapticManager.h"

#include "engine/core/data/Fields.h"
#include "framework/storage/StoredBool.h"

namespace StoredBool = RavixSDK::RavixExtendedMethods::StoredBool;

REGISTER_TYPE(HapticManager);

namespace
{
// Stored choices are found by this exact spelling.
constexpr std::string_view EnabledKey = "IsHapicEnabled";
}

bool HapticManager::IsHapicEnabled() const
{
    // Vibrations are on until a choice is stored.
    return StoredBool::GetBool(EnabledKey, true);
}

void HapticManager::SetIsHapicEnabled(bool i_IsEnabled)
{
    StoredBool::SetBool(EnabledKey, i_IsEnabled);
}

void HapticManager::Haptic(HapticPreset i_Preset) const
{
    if (IsHapicEnabled())
        Haptics::Play(i_Preset);
}
