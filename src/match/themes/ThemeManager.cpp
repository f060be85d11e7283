/*
 * Writes a theme's values into the sky material, the light and the global fog settings. The menu's
 * theme goes on when the manager is enabled and at each game reset, the current stage's theme when
 * a gameplay transition reports that its hide is complete. Both paths end in UpdateTheme, which
 * overwrites the look in place and keeps no record of the theme it replaced.
 */
#include "match/themes/ThemeManager.h"

#include "engine/core/data/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/material/Material.h"
#include "framework/loop/GameManagerBase.h"
#include "match/stages/StageManager.h"
#include "match/themes/Theme.h"

namespace Ravix::Game::Themes
{
using namespace RavixSDK;
using Managers::eTransitionType;
using Managers::EventManager;

REGISTER_TYPE(ThemeManager);

void ThemeManager::Describe(Fields<ThemeManager>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Add("m_Light", &ThemeManager::m_Light)
        .Add("m_SkyMat", &ThemeManager::m_SkyMat)
        .Add("m_MainMenuTheme", &ThemeManager::m_MainMenuTheme)
        .Add("m_AllThemes", &ThemeManager::m_AllThemes);
}

void ThemeManager::OnEnabled()
{
    // Applied directly as well, since the subscription below covers only the resets that come
    // later.
    applyMenuTheme();
    GameManagerBase::OnGameReset.Subscribe(this, &ThemeManager::applyMenuTheme);
    EventManager::OnTransitionHideComplete::Register(this, &ThemeManager::onTransitionHideComplete);
}

void ThemeManager::OnDisabled()
{
    GameManagerBase::OnGameReset.Unsubscribe(this, &ThemeManager::applyMenuTheme);
    EventManager::OnTransitionHideComplete::UnRegister(this, &ThemeManager::onTransitionHideComplete);
}

void ThemeManager::UpdateTheme(const Theme* i_Theme)
{
    if (!i_Theme)
        return;

    if (m_SkyMat)
    {
        // The sky colours are handed over unscaled: the default top colour goes in as 134, 145,
        // 255.
        m_SkyMat->SetColor(ShaderProperty::SkyTop, i_Theme->TopColor);
        m_SkyMat->SetColor(ShaderProperty::SkyHorizon, i_Theme->HorizonColor);
        m_SkyMat->SetColor(ShaderProperty::SkyBottom, i_Theme->ButtomColor);
        m_SkyMat->SetFloat(ShaderProperty::SkyIntensity, i_Theme->SkyIntensity);
        m_SkyMat->SetFloat(ShaderProperty::SkyBottomExponent, i_Theme->BottomExponent);
    }
    if (m_Light)
    {
        m_Light->SetColor(i_Theme->LightColor);
        m_Light->SetIntensity(i_Theme->LightIntensity);
        m_Light->GetTransform()->SetEulerAngles(i_Theme->LightRotation);
    }

    FogSettings& fog = Graphics::Fog();
    fog.IsEnabled = i_Theme->UseFog;
    // A theme without fog leaves the last tint, mode and distances in the settings; the next theme
    // with fog overwrites all four.
    if (fog.IsEnabled)
    {
        fog.Tint = i_Theme->FogColor;
        fog.Mode = i_Theme->FogMode;
        fog.Start = i_Theme->FogStart;
        fog.End = i_Theme->FogEnd;
    }
}

void ThemeManager::applyMenuTheme()
{
    UpdateTheme(m_MainMenuTheme);
}

void ThemeManager::onTransitionHideComplete(eTransitionType i_Type)
{
    if (i_Type != eTransitionType::Gameplay)
        return;
    // With no current stage, or a stage without a theme, the present look stays.
    if (const Levels::Stages::StageData* stage = Levels::Stages::StageManager::Instance()->CurrentStageData)
        UpdateTheme(stage->Theme);
}
}
