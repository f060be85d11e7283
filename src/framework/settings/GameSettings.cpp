/*
 * Registers the settings asset and describes its sections, except ScreenShot, which has no fields.
 */
#include "framework/settings/GameSettings.h"

#include "engine/core/data/Fields.h"

namespace RavixSDK
{
REGISTER_TYPE(GameSettings);

void GameSettings::Describe(Fields<GameSettings>& i_Fields)
{
    i_Fields.Add("General", &GameSettings::General).Add("Analytics", &GameSettings::Analytics);
}
}
