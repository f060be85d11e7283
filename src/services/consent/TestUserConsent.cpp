/*
 * Drives the consent flow by hand. It starts the flow on an erased store, keeps the settings
 * button in step with the manager's state, and offers the manager's entry points as separate
 * actions.
 */
#include "services/consent/TestUserConsent.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Store.h"
#include "engine/scene/Activation.h"
#include "services/consent/UserConsentManager.h"

namespace Vornix
{
REGISTER_TYPE(TestUserConsent);

void TestUserConsent::Describe(Fields<TestUserConsent>& i_Fields)
{
    const auto logStatus = [](ATTManagerAuthorizationStatus i_Status) {
        Log::Info("Att status checked {}", EnumName(i_Status));
    };
    i_Fields.Add("m_SettingsButton", &TestUserConsent::m_SettingsButton)
        .Action("CheckATTStatus", [=](TestUserConsent&) { UserConsentManager::CheckATTStatus(logStatus); })
        .Action("ShowAtt", [](TestUserConsent&) { UserConsentManager::Instance()->ShowAtt(); })
        .Action("TryShowCmpIfNeverShown",
                [](TestUserConsent&) { UserConsentManager::Instance()->TryShowCmpIfNeverShown(); })
        .Action("ShowCmpFromSettings", [](TestUserConsent&) { UserConsentManager::Instance()->ShowCmpFromSettings(); });
}

void TestUserConsent::OnFirstFrame()
{
    // The context reads its answers from the store at each call, so the erasure must come before
    // the flow starts.
    Store::DeleteAll();
    UserConsentManager::Instance()->StartFlow([] { Log::Info("Finish callback!"); });
}

void TestUserConsent::OnFrame()
{
    // Polled, so the button appears once the service lists something and a CMP answer is stored.
    SetActive(m_SettingsButton, UserConsentManager::Instance()->NeedShowCmpButton());
}
}
