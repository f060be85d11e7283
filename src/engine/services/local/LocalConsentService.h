#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/World.h"
#include "engine/services/IConsentService.h"

enum class eConsentBehaviour
{
    Ask,
    Skip, ///< Reports that no consent need be collected.
    Error,
    Silent ///< Never finishes its initialisation.
};

/// Asks one question for all services, in content/consent/FirstLayer.json. Answers last for the run.
class LocalConsentService final : public System, public Tracked, public IConsentService
{
public:
    void Configure(const Options& i_Options) override { m_IsMediating = i_Options.ConsentMediation; }
    void Initialize(Callback<const ConsentReadyStatus&> i_OnReady, Failure i_OnError) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    void ShowFirstLayer(Response i_OnResponse) override { ask(std::move(i_OnResponse)); }
    void ClearUserSession(Callback<> i_OnSuccess, Failure i_OnError) override;

    eConsentBehaviour Behaviour = eConsentBehaviour::Skip;

private:
    Routine initialize(Callback<const ConsentReadyStatus&> i_OnReady, Failure i_OnError);
    Routine ask(Response i_OnResponse);
    void answerAll(bool i_IsGiven);

    std::vector<ServiceConsent> m_Consents{{"House ads", "house-ads"}, {"Local analytics", "local-analytics"}};
    bool m_IsMediating = false;
    bool m_IsInitialized = false;
};
