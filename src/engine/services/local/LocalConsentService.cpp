/*
 * Runs the consent flow as two coroutines: one reports readiness, the other puts a single question
 * on the screen and copies its answer to all services. Both let a frame pass before they call
 * back, so a callback doesn't run inside the call that asked for it. The answers live in
 * m_Consents, which the readiness report, the response and the session reset share.
 */
#include "engine/services/local/LocalConsentService.h"

#include "engine/core/data/Fields.h"
#include "engine/core/text/Locale.h"
#include "engine/scene/Scene.h"
#include "engine/scene/assets/Resources.h"
#include "engine/services/IReachability.h"
#include "engine/ui/controls/Button.h"

namespace
{
/// The view of the first layer.
class ConsentLayer : public Component
{
public:
    static void Describe(Fields<ConsentLayer>& i_Fields)
    {
        i_Fields.Add("AcceptButton", &ConsentLayer::m_AcceptButton).Add("DenyButton", &ConsentLayer::m_DenyButton);
    }

    void OnCreated() override
    {
        if (m_AcceptButton)
            m_AcceptButton->OnClick.Subscribe(this, [this] { Answer = true; });
        if (m_DenyButton)
            m_DenyButton->OnClick.Subscribe(this, [this] { Answer = false; });
    }

    // Empty until a button is clicked, which tells a question still open from a refusal.
    std::optional<bool> Answer;

private:
    Handle<Button> m_AcceptButton;
    Handle<Button> m_DenyButton;
};

REGISTER_TYPE(ConsentLayer);

/// The locale's last part, for want of a real location.
std::string Country()
{
    // The last dash counts: "en-US" gives "US" and "zh-Hans-CN" gives "CN", while a plain "en"
    // gives an empty country.
    const size_t dash = Locale::Code().rfind('-');
    return dash == std::string::npos ? "" : Locale::Code().substr(dash + 1);
}
}

IConsentService& IConsentService::Get()
{
    return World::Get<LocalConsentService>();
}

void LocalConsentService::Initialize(Callback<const ConsentReadyStatus&> i_OnReady, Failure i_OnError)
{
    initialize(std::move(i_OnReady), std::move(i_OnError));
}

Routine LocalConsentService::initialize(Callback<const ConsentReadyStatus&> i_OnReady, Failure i_OnError)
{
    co_await NextFrame();
    // There is no time limit here. Behaviour is read again on each check, so a change from Silent
    // lets the wait end. Error is looked at only afterwards, so even a failure is reported only
    // once the network is reachable.
    co_await WaitUntil(
        [this] { return Behaviour != eConsentBehaviour::Silent && IReachability::Get().IsInternetAvailable(); });
    if (Behaviour == eConsentBehaviour::Error)
    {
        i_OnError("the service was told to fail");
        co_return;
    }
    m_IsInitialized = true;
    const bool asks = Behaviour == eConsentBehaviour::Ask;
    // One flag fills both fields: Ask reports that consent is to be collected and a banner is
    // required, Skip reports neither. The region stays empty.
    i_OnReady({asks, m_Consents, asks, Country(), {}});
}

Routine LocalConsentService::ask(Response i_OnResponse)
{
    const Handle<ConsentLayer> layer = Instantiate(Resources::Load<ConsentLayer>("consent/FirstLayer.json"));
    if (layer)
        layer->GetSceneObject()->SetName("Consent Layer");
    co_await NextFrame();
    // Also ends when the layer could not be made or is gone, as no click could come any more.
    co_await WaitWhile([&] { return layer && !layer->Answer; });
    // Without a layer this counts as a refusal, and the test before the dereference keeps an empty
    // handle from being followed.
    answerAll(layer && *layer->Answer);
    Destroy(layer ? layer->GetSceneObject() : nullptr);

    if (m_IsMediating)
    {
        std::vector<ConsentMediation> applied;
        applied.reserve(m_Consents.size());
        for (const ServiceConsent& consent : m_Consents)
            applied.push_back({consent.Name, consent.TemplateId, true});
        // Raised ahead of the response, so listeners know what was passed on before the caller
        // carries on.
        MediationApplied.Raise(applied);
    }
    i_OnResponse(m_Consents);
}

void LocalConsentService::ClearUserSession(Callback<> i_OnSuccess, Failure i_OnError)
{
    if (m_IsInitialized)
    {
        // The answers are withdrawn at once; only the news of it waits. The service stays
        // initialised.
        answerAll(false);
        CallAfter(0.0f, std::move(i_OnSuccess), eClock::Unscaled);
    }
    else
        CallAfter(
            0.0f, [i_OnError] { i_OnError("the service is not initialised"); }, eClock::Unscaled);
}

void LocalConsentService::answerAll(bool i_IsGiven)
{
    for (ServiceConsent& consent : m_Consents)
        consent.IsGiven = i_IsGiven;
}
