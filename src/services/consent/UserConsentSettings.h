#pragma once

#include "engine/scene/assets/Asset.h"

class Sprite;

namespace Vornix
{
class GDPRWindowController;

namespace Steps
{
class BaseStep;
class InitStep;
class PrewarmedAttStep;
class SettingsCmpStep;
}

/// The publisher's details and the steps of the consent flow.
class UserConsentSettings : public Asset
{
public:
    static constexpr std::string_view GdprSettingsFileName = "UserConsentSettings";
    static constexpr std::string_view GdprSettingsDefaultsFileName = "UserConsentDefaultSettings";

    static void Describe(Fields<UserConsentSettings>& i_Fields);

    std::string CmpRulesetId; ///< Never logged.
    std::string TermsLink;
    std::string PrivacyLink;
    std::string TermsLinkIos;
    std::string PrivacyLinkIos;
    std::string CompanyName;
    Handle<Sprite> CompanyLogo;
    Handle<Sprite> SharkLogo; ///< An optional second logo.
    Handle<GDPRWindowController> PopupTemplate;
    Handle<Steps::InitStep> InitVornixStep;
    Handle<Steps::PrewarmedAttStep> PrewarmedAttVornixStep;
    Handle<Steps::SettingsCmpStep> SettingsCmpStep;
    std::vector<Handle<Steps::BaseStep>> Steps; ///< After the init step. A `GdprStep` and a `CmpStep` are required.
};
}
