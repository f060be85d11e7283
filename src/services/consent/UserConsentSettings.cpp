/*
 * Registers the settings asset and ties each stored name to its member. The strings are separate
 * from the member names and don't always match them: "initStep" fills InitVornixStep, for
 * instance. A member can be renamed freely in C++, but its string has to stay in line with the
 * data that uses it.
 */
#include "services/consent/UserConsentSettings.h"

#include "engine/core/data/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "services/consent/steps/AttStep.h"
#include "services/consent/steps/CmpStep.h"
#include "services/consent/steps/InitStep.h"
#include "services/consent/window/GDPRWindowController.h"

namespace Vornix
{
REGISTER_TYPE(UserConsentSettings);

void UserConsentSettings::Describe(Fields<UserConsentSettings>& i_Fields)
{
    using Self = UserConsentSettings;
    i_Fields.Add("CmpRulesetId", &Self::CmpRulesetId)
        .Add("termsLink", &Self::TermsLink)
        .Add("privacyLink", &Self::PrivacyLink)
        .Add("termsLinkIos", &Self::TermsLinkIos)
        .Add("privacyLinkIos", &Self::PrivacyLinkIos)
        .Add("companyName", &Self::CompanyName)
        .Add("companyLogo", &Self::CompanyLogo)
        .Add("sharkLogo", &Self::SharkLogo)
        .Add("popupTemplate", &Self::PopupTemplate)
        .Add("initStep", &Self::InitVornixStep)
        .Add("prewarmedAttVornixStep", &Self::PrewarmedAttVornixStep)
        .Add("settingsCmpStep", &Self::SettingsCmpStep)
        .Add("steps", &Self::Steps);
}
}
