/*
 * Lists a theme's light, sky and fog values under their names, and adds an action that puts the
 * theme on the world at once through ThemeManager.
 */
#include "match/themes/Theme.h"

#include "engine/core/data/Fields.h"
#include "match/themes/ThemeManager.h"

namespace Ravix::Game::Themes
{
REGISTER_TYPE(Theme);

void Theme::Describe(Fields<Theme>& i_Fields)
{
    // The sky's lower colour is spelled ButtomColor in both the name and the member, and
    // ThemeManager reads it by that spelling.
    i_Fields.Add("LightColor", &Theme::LightColor)
        .Add("LightIntensity", &Theme::LightIntensity)
        .Add("LightRotation", &Theme::LightRotation)
        .Add("TopColor", &Theme::TopColor)
        .Add("HorizonColor", &Theme::HorizonColor)
        .Add("ButtomColor", &Theme::ButtomColor)
        .Add("BottomExponent", &Theme::BottomExponent)
        .Add("SkyIntensity", &Theme::SkyIntensity)
        .Add("UseFog", &Theme::UseFog)
        .Add("FogColor", &Theme::FogColor)
        .Add("FogMode", &Theme::FogMode)
        .Add("FogStart", &Theme::FogStart)
        .Add("FogEnd", &Theme::FogEnd)
        .Action("DebugTheme", [](const Theme& i_Theme) { ThemeManager::Instance()->DebugTheme(&i_Theme); });
}
}
