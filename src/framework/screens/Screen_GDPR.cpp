#include "framework/screens/Screen_GDPR.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Device.h"
#include "framework/buttons/BasicButton.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/input/HUDManager.h"
#include "framework/settings/GameSettings.h"
#include "framework/storage/StorageManager.h"

namespace RavixSDK
{
REGISTER_TYPE(Screen_GDPR);

void Screen_GDPR::Describe(Fields<Screen_GDPR>& i_Fields)
{
    i_Fields.Base<TMenuScreen>()
        .Add("m_TermsButton", &Screen_GDPR::m_TermsButton)
        .Add("m_PrivacyButton", &Screen_GDPR::m_PrivacyButton)
        .Add("m_AgreeButton", &Screen_GDPR::m_AgreeButton);
}

void Screen_GDPR::SetRefs()
{
    TMenuScreen::SetRefs();
    m_TermsButton = FindDeepChild<BasicButton>(GetTransform(), "Terms Button");
    m_PrivacyButton = FindDeepChild<BasicButton>(GetTransform(), "Privacy Button");
    m_AgreeButton = FindDeepChild<BasicButton>(GetTransform(), "Agree Button");
}

void Screen_GDPR::OnEnabled()
{
    HUDManager::Instance()->Close(true);
    if (m_TermsButton)
        m_TermsButton->Setup([] { Device::OpenUrl(GameSettings::Instance()->General.TermsOfUseUrl); });
    if (m_PrivacyButton)
        m_PrivacyButton->Setup([] { Device::OpenUrl(GameSettings::Instance()->General.PrivacyPolicyUrl); });
    if (m_AgreeButton)
        m_AgreeButton->Setup({this, &Screen_GDPR::onAgree});
}

void Screen_GDPR::onAgree()
{
    StorageManager::Instance()->SetHasGDPRConsent(true);
    Close();
    HUDManager::Instance()->Open(true);
}
}
