/*
 * Runs the consent steps that the settings asset lists, and shows the GDPR window. The constructor
 * accepts the settings only when they are complete, and an empty m_Settings then stops the other
 * methods from running any step. StartFlow takes the init step and then the listed ones in order,
 * while the CMP and ATT methods run a single step. They all go through run, which gives each step
 * the same context, so what one step records is seen by the next.
 */
#include "services/consent/UserConsentManager.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/scene/assets/Resources.h"
#include "services/consent/ConsentLog.h"
#include "services/consent/UserConsentSettings.h"
#include "services/consent/steps/AttStep.h"
#include "services/consent/steps/CmpStep.h"
#include "services/consent/steps/GdprStep.h"
#include "services/consent/steps/InitStep.h"
#include "services/consent/window/GDPRWindowController.h"
#include "services/consent/window/UserConsentLocalization.h"

namespace Vornix
{
namespace
{
template <class Step>
bool Lists(const UserConsentSettings& i_Settings)
{
    // The cast gives null for an empty entry as well as for a step of another type, so a gap in
    // the list doesn't count as a match.
    return std::ranges::any_of(i_Settings.Steps, [](Steps::BaseStep* i_Step) { return dynamic_cast<Step*>(i_Step); });
}
}

UserConsentManager::UserConsentManager()
{
    auto* settings = Resources::Named<UserConsentSettings>(UserConsentSettings::GdprSettingsFileName);
    const auto* localization = Resources::Named<UserConsentLocalization>(GdprLocalizationFileName);
    if (!settings)
        ConsentLog::Error("Can't find User Consent Settings under Resources folder!");
    else if (!localization)
        ConsentLog::Error("Can't find User Consent Localization under Resources folder!");
    else if (!Lists<Steps::GdprStep>(*settings) || !Lists<Steps::CmpStep>(*settings))
        ConsentLog::Error("Can't find GDPR or CMP step in User Consent Settings! They are necessary!");
    else
    {
        // Set only after all the checks have passed, together with m_Localization. The other
        // methods test m_Settings alone and take the localization as present.
        m_Settings = settings;
        m_Localization = Resources::Clone(localization);
        m_Localization->SelectDeviceLanguage();
        ConsentLog::Info("{} version initialized!", ManagerVersion);
    }
}

Routine UserConsentManager::StartFlow(Callback<> i_OnFinished)
{
    // The test for empty settings has to come first, as the init step is read through them.
    if (!m_Settings || !co_await run(m_Settings->InitVornixStep))
        co_return;
    for (const Handle<Steps::BaseStep>& step : m_Settings->Steps)
    {
        // Only a step that exists can be skipped. An empty entry goes on to run, which logs it, so
        // a gap in the settings isn't passed over in silence.
        if (step && !step->IsStepReadyToDo(m_Context))
            ConsentLog::Info("{} is skipped!", ShortTypeName(typeid(*step)));
        else if (!co_await run(step))
            co_return;
    }
    ConsentLog::Info("Vornix flow finished!");
    i_OnFinished();
}

// Hands on the step's own task instead of awaiting it. Both settings and localization are
// dereferenced here, so callers must have checked m_Settings.
Task<bool> UserConsentManager::run(Handle<Steps::BaseStep> i_Step)
{
    if (i_Step)
        return i_Step->DoStep(*m_Settings, *m_Localization, m_Context);
    ConsentLog::Error("A step is missing from User Consent Settings!");
    return {};
}

Task<bool> UserConsentManager::ShowGdprWindow(bool i_FromSettings, std::optional<std::string> i_Language)
{
    const Handle<GDPRWindowController> window = m_Settings ? Instantiate(m_Settings->PopupTemplate) : nullptr;
    if (!window)
    {
        ConsentLog::Error("There is no GDPR window in User Consent Settings!");
        co_return false;
    }
    // The language stays selected in the manager's copy, so later steps and windows get it too.
    if (i_Language)
        m_Localization->SetLanguage(*i_Language);

    // Owned by both the coroutine and the accept handler, so the flag stays valid for whichever of
    // them lasts longer.
    const auto isAccepted = std::make_shared<bool>(false);
    const auto accept = [this, isAccepted, window, i_FromSettings] {
        *isAccepted = true;
        // From the settings the window still reports acceptance to its caller, but the stored
        // answer is left as it was.
        if (!i_FromSettings)
        {
            m_Context.SetGdprConsent(true);
            ConsentLog::Info("GDPR consent received!");
        }
        Destroy(window->GetSceneObject());
    };
    const UserConsentLocalization& texts = *m_Localization;
    window->GetSceneObject()->SetName("GDPR Window");
    window->Initialize({this, accept}, {.Header = texts.GetGDPRHeaderLocalized(),
                                        .Description = texts.GetGDPRDescriptionLocalized(m_Settings->CompanyName),
                                        .TermsLabel = texts.GetGDPRTermsButtonTextLocalized(),
                                        .PrivacyLabel = texts.GetGDPRPrivacyButtonTextLocalized(),
                                        .TermsLink = m_Settings->TermsLink,
                                        .PrivacyLink = m_Settings->PrivacyLink,
                                        .AcceptLabel = texts.GetAcceptText(),
                                        .IsHindi = texts.GetIsHindi(),
                                        .GoesOverflow = texts.IsOverflowRequired(),
                                        .IsThai = texts.GetIsThai(),
                                        .CompanyName = m_Settings->CompanyName,
                                        .CompanyLogo = m_Settings->CompanyLogo,
                                        .SharkLogo = m_Settings->SharkLogo,
                                        .LanguageIso = UserConsentLocalization::GetLanguageIso()});
    ConsentLog::Info("GDPR window is shown! Wait for confirmation");
    // The wait also ends when the window handle turns empty without an acceptance. The flag is
    // still false then, and so is the result.
    co_await WaitWhile([&] { return window && !*isAccepted; });
    co_return *isAccepted;
}

void UserConsentManager::RemoveConsent()
{
    // The GDPR answer is forgotten at once. The CMP answer is reset only through the callback
    // given to the service, so it stays stored until the service calls that.
    m_Context.SetGdprConsent(false);
    IConsentService::Get().ClearUserSession(
        {&m_Context, &UserConsentContext::ResetCmpAnswered}, [](std::string_view i_Error) {
            ConsentLog::Info("Something got wrong while removing CMP consent. Details: {}", i_Error);
        });
}

bool UserConsentManager::CmpIsReadyButNotShown() const
{
    // "Shown" rests on the key that SetCmpAnswered writes, so a stored answer is what turns this
    // false.
    return m_Context.HasCmpServices() && !m_Context.CmpInitializationError && !m_Context.CmpEverShown();
}

Task<bool> UserConsentManager::ShowCmpFromSettings()
{
    return m_Settings ? run(m_Settings->SettingsCmpStep) : Task<bool>();
}

Task<bool> UserConsentManager::TryShowCmpIfNeverShown()
{
    // Evaluated once, so that the log line and the decision can't disagree. The step is the same
    // one that the settings use; only this way in checks first whether it is due.
    const bool isDue = CmpIsReadyButNotShown();
    ConsentLog::Info("Showing CMP if it wasn't ever shown before called. Seems like it {}!",
                     isDue ? "wasn't shown and ready" : "was shown or not ready, or not necessary");
    return isDue ? ShowCmpFromSettings() : Task<bool>();
}

Task<bool> UserConsentManager::ShowAtt()
{
    return m_Settings ? run(m_Settings->PrewarmedAttVornixStep) : Task<bool>();
}
}
