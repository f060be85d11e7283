#pragma once

#include "framework/events/EventManager.h"
#include "framework/services/Singleton.h"

class Light;
class Material;

namespace Ravix::Game::Themes
{
class Theme;

/// Gives the world the menu's theme, and the stage's for the length of a match.
class ThemeManager : public RavixSDK::Singleton<ThemeManager>
{
public:
    static void Describe(Fields<ThemeManager>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

    /// With no theme, the look stays as it is.
    void UpdateTheme(const Theme* i_Theme);
    void DebugTheme(const Theme* i_Theme) { UpdateTheme(i_Theme); }

private:
    void applyMenuTheme();
    void onTransitionHideComplete(Managers::eTransitionType i_Type);

    Handle<Light> m_Light;
    Handle<Material> m_SkyMat; ///< The one material that is written in play.
    Handle<Theme> m_MainMenuTheme;
    std::vector<Handle<Theme>> m_AllThemes;
};
}
