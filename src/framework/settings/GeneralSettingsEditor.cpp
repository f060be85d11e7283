/*
 * Describes the app's identity, signing and legal fields, including the private images and build
 * identifier, which a static member can reach.
 */
#include "framework/settings/GeneralSettingsEditor.h"

#include "engine/core/data/Fields.h"
#include "engine/render/texture/Sprite.h"

namespace RavixSDK
{
void GeneralSettingsEditor::Describe(Fields<GeneralSettingsEditor>& i_Fields)
{
    using Self = GeneralSettingsEditor;
    // KeyStorePass and KeyAliasPass are left out because they come from the environment. Adding
    // them here would make them authored fields.
    i_Fields.Add("m_Icon", &Self::m_Icon)
        .Add("m_SplashImage", &Self::m_SplashImage)
        .Add("m_SplashBG", &Self::m_SplashBG)
        .Add("m_UpdateSplash", &Self::m_UpdateSplash)
        .Add("m_BuildIdentifier", &Self::m_BuildIdentifier)
        .Add("GameName", &Self::GameName)
        .Add("BuildVersion", &Self::BuildVersion)
        .Add("BuildNumber", &Self::BuildNumber)
        .Add("AppStoreID", &Self::AppStoreID)
        .Add("KeyStoreName", &Self::KeyStoreName)
        .Add("KeyAliasName", &Self::KeyAliasName)
        .Add("SignAPK", &Self::SignAPK)
        .Add("KeyStorePath", &Self::KeyStorePath)
        .Add("PrivacyPolicyUrl", &Self::PrivacyPolicyUrl)
        .Add("TermsOfUseUrl", &Self::TermsOfUseUrl);
}
}
