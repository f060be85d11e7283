/*
 * Holds what identifies, signs and presents the app, with signing passwords read from the
 * environment and the rest authored.
 */
#pragma once

#include "engine/core/Object.h"
#include "framework/settings/TGameSettingsEditor.h"

class Sprite;

namespace RavixSDK
{
/// The app's identity, signing and legal pages.
class GeneralSettingsEditor : public TGameSettingsEditor
{
public:
    static void Describe(Fields<GeneralSettingsEditor>& i_Fields);

    // The build identifier doubles as the store id.
    const std::string& GooglePlayId() const { return m_BuildIdentifier; }

    std::string GameName;
    std::string BuildVersion;
    int BuildNumber = 0;
    std::string AppStoreID;
    std::string KeyStoreName;
    // Read once, when the section is constructed. An unset variable gives an empty string, and
    // later changes to the environment are not seen.
    std::string KeyStorePass = secret("RAVIX_KEY_STORE_PASS");
    std::string KeyAliasName;
    std::string KeyAliasPass = secret("RAVIX_KEY_ALIAS_PASS");
    bool SignAPK = false;
    std::string KeyStorePath;
    std::string PrivacyPolicyUrl;
    std::string TermsOfUseUrl;

private:
    Handle<Sprite> m_Icon;
    Handle<Sprite> m_SplashImage;
    Handle<Sprite> m_SplashBG;
    bool m_UpdateSplash = true;
    std::string m_BuildIdentifier;
};
}
