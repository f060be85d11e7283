/*
 * Collects consent through the consent service, either within the start-up flow or on request. The
 * start-up step polls once a frame until the service is initialized, an error is recorded in the
 * context or time runs out, and then acts on the ready status that InitStep's callback left in the
 * context. Both steps share CollectConsent, which shows the first layer, waits for the answer and
 * stores it in the context.
 */
#include "services/consent/steps/CmpStep.h"

#include "engine/core/data/Fields.h"
#include "engine/services/IReachability.h"
#include "services/consent/ConsentLog.h"

namespace Vornix::Steps
{
REGISTER_TYPE(CmpStep);
REGISTER_TYPE(SettingsCmpStep);

namespace
{
Routine CollectConsent(UserConsentContext& io_Context)
{
    // The callback shares ownership of the slot, so it can still write there if this routine is
    // gone. The optional tells "no answer yet" from an empty list: an answer with no consents also
    // ends the wait.
    const auto response = std::make_shared<std::optional<std::vector<ServiceConsent>>>();
    IConsentService::Get().ShowFirstLayer(
        [response](const std::vector<ServiceConsent>& i_Consents) { *response = i_Consents; });
    ConsentLog::Info("Waiting for CMP consent.");
    co_await WaitUntil([&] { return response->has_value(); });
    ConsentLog::Info("Waiting for CMP consent is done.");

    const std::vector<ServiceConsent>& consents = **response;
    ConsentLog::Info("CMP consents received {}", consents.size());
    // Consents are appended after those already in the context, and the answer is marked only once
    // they are all there.
    io_Context.CmpConsents.insert(io_Context.CmpConsents.end(), consents.begin(), consents.end());
    io_Context.SetCmpAnswered();
}
}

Task<bool> CmpStep::DoStep(const UserConsentSettings&, const UserConsentLocalization&, UserConsentContext& io_Context)
{
    ConsentLog::Info("CMP step started, waiting for the CMP's initialization.");
    float timeLeft = MaxTimeWaitingCmp;
    if (!IReachability::Get().IsInternetAvailable())
    {
        ConsentLog::Info("CMP step waiting is set to 5, since there is no internet connection.");
        timeLeft = MaxTimeWaitingOffline;
    }
    // The limit is counted in unscaled frame time and ends the loop only below zero. With 5
    // seconds offline and frames of 0.5, the tenth frame leaves 0.0 and the loop goes on; the
    // eleventh leaves -0.5 and ends it.
    while (timeLeft >= 0.0f && !IConsentService::Get().IsInitialized() && !io_Context.CmpInitializationError)
    {
        timeLeft -= Time::UnscaledDelta();
        co_await NextFrame();
    }

    // Timeout is tested first, so a service that becomes ready during the very last frame is still
    // skipped. The ready status is tested before it is dereferenced below.
    if (timeLeft < 0.0f)
        ConsentLog::Info("CMP step skipped because of timeout. Probably poor internet connection.");
    else if (io_Context.CmpInitializationError)
        ConsentLog::Info("CMP step skipped because of the CMP's initialization error.");
    else if (!io_Context.CmpReadyStatus)
        ConsentLog::Info("CMP ready status not gained!");
    else
    {
        const ConsentReadyStatus& status = *io_Context.CmpReadyStatus;
        ConsentLog::Info("Waiting for init is complete. Should collect consent {} geo is {}",
                         status.ShouldCollectConsent, status.CountryCode);
        if (status.ShouldCollectConsent)
        {
            io_Context.IsCmpShownThisTime = true;
            co_await CollectConsent(io_Context);
        }
        else
            ConsentLog::Info("CMP step skipped, since consent should not be collected. Geo is {}", status.CountryCode);
    }
    co_return true;
}

Task<bool> SettingsCmpStep::DoStep(const UserConsentSettings&, const UserConsentLocalization&,
                                   UserConsentContext& io_Context)
{
    // Reads the old flag and sets it in one go, with no suspension between. A second request
    // during the wait finds true and returns without touching the flag, which the first one clears
    // when its consent is collected.
    if (std::exchange(*s_IsShowing, true))
    {
        ConsentLog::Info("Another instance of settings is showing, or preparing to show!");
        co_return true;
    }
    ConsentLog::Info("Show CMP not from start flow!");
    co_await CollectConsent(io_Context);
    *s_IsShowing = false;
    co_return true;
}
}
