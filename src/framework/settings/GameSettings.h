#pragma once

#include "framework/services/SingletonAsset.h"
#include "framework/settings/AnalyticsEditor.h"
#include "framework/settings/GeneralSettingsEditor.h"

namespace RavixSDK
{
/// The screenshot tool's place in the settings.
class ScreenShotEditor : public TGameSettingsEditor
{
};

/// The settings of the store, the build and the outside services: content/resources/GameSettings.json.
class GameSettings : public SingletonAsset<GameSettings>
{
public:
    static void Describe(Fields<GameSettings>& i_Fields);

    GeneralSettingsEditor General;
    AnalyticsEditor Analytics;
    ScreenShotEditor ScreenShot;
};
}
