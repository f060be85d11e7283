#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/World.h"
#include "services/consent/ATTDialog.h"
#include "services/consent/UserConsentContext.h"

namespace Vornix
{
class UserConsentLocalization;
class UserConsentSettings;

namespace Steps
{
class BaseStep;
}

/// Asks for privacy consent at start-up, by the steps that its settings list. When those settings are missing or
/// incomplete it logs an error once, and then runs nothing.
class UserConsentManager final : public System, public Tracked
{
public:
    static constexpr std::string_view ManagerVersion = "5.6.0";
    static constexpr std::string_view GdprLocalizationFileName = "UserConsentLocalization";

    static UserConsentManager* Instance() { return &World::Get<UserConsentManager>(); }

    UserConsentManager();

    /// Returns at once. The callback runs when all steps are done, and never if one of them fails.
    Routine StartFlow(Callback<> i_OnFinished = {});
    bool GdprConsent() const { return m_Context.GdprConsent(); }
    void RemoveConsent();

    /// Completes when the window is accepted; false if it can't be shown. Opened from the settings, it stores nothing.
    Task<bool> ShowGdprWindow(bool i_FromSettings, std::optional<std::string> i_Language = {});

    bool CmpIsReadyButNotShown() const;
    bool NeedShowCmpButton() const { return m_Context.HasCmpServices() && m_Context.CmpEverShown(); }
    Task<bool> ShowCmpFromSettings();
    Task<bool> TryShowCmpIfNeverShown();

    // Tracking authorisation, which this platform grants without asking.
    Task<bool> ShowAtt();
    static void CheckATTStatus(const ATTDialog::StatusCallback& i_Callback) { ATTDialog::GetAttStatus(i_Callback); }
    static bool IsIosAttVersion() { return false; }

private:
    Task<bool> run(Handle<Steps::BaseStep> i_Step);

    UserConsentContext m_Context{ManagerVersion};
    Handle<UserConsentSettings> m_Settings;         ///< Empty unless the package is fit to run.
    Handle<UserConsentLocalization> m_Localization; ///< A copy of its own, as it holds the chosen language.
};
}
