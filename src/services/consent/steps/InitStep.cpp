/*
 * Starts the consent service and leaves its outcome in the context for later steps. Configuration
 * and the mediation listener come first, then a frame's pause, then initialization with one
 * callback for success and one for failure. The step does not wait for either: CmpStep polls the
 * context for what they write.
 */
#include "services/consent/steps/InitStep.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/World.h"
#include "services/consent/ConsentLog.h"
#include "services/consent/UserConsentSettings.h"

namespace Vornix::Steps
{
REGISTER_TYPE(InitStep);

namespace
{
// Ten seconds, used for both initialization and requests. CmpStep waits up to twenty seconds
// online, but only five offline.
constexpr int TimeoutMilliseconds = 10000;

void LogMediation(const std::vector<ConsentMediation>& i_Applied)
{
    ConsentLog::Info("Consent Mediation: here we go!");
    for (const ConsentMediation& each : i_Applied)
        ConsentLog::Info("Applied to: {} with id {}. Mediated: {}", each.Name, each.TemplateId, each.IsMediated);
    ConsentLog::Info("Consent Mediation: thats all!");
}
}

Task<bool> InitStep::DoStep(const UserConsentSettings& i_Settings, const UserConsentLocalization&,
                            UserConsentContext& io_Context)
{
    // Without a ruleset id the step returns before it saves the version or touches the service. It
    // still returns true, so the flow goes on to its next step.
    if (i_Settings.CmpRulesetId.empty())
    {
        ConsentLog::Error("The CMP ruleset id is missing from User Consent Settings!");
        co_return true;
    }
    io_Context.SaveVersionOfVornixAsCurrent();

    IConsentService& service = IConsentService::Get();
    service.Configure({.RulesetId = i_Settings.CmpRulesetId,
                       .InitTimeoutMilliseconds = TimeoutMilliseconds,
                       .RequestTimeoutMilliseconds = TimeoutMilliseconds,
                       .DebugMode = World::IsDebugBuild(),
                       .ConsentMediation = true,
                       .DisableSystemBackButton = true});
    service.MediationApplied.Subscribe(LogMediation);
    co_await NextFrame();

    // Both callbacks may run after this step has finished, so they capture the context, which
    // outlives the task, and no local of the step. CmpStep reads CmpReadyStatus to decide whether
    // to show the first layer, and CmpInitializationError to stop waiting early.
    const auto onReady = [&io_Context](const ConsentReadyStatus& i_Status) {
        io_Context.CmpReadyStatus = i_Status;
        ConsentLog::Info("CMP status received. Should collect consent: {}, banner required: {}, consents: {}, "
                         "country: {}, region: {}",
                         i_Status.ShouldCollectConsent, i_Status.IsBannerRequiredAtLocation, i_Status.Consents.size(),
                         i_Status.CountryCode, i_Status.RegionCode);
    };
    const auto onError = [&io_Context](std::string_view i_Error) {
        ConsentLog::Warning("CMP initialization error: {}", i_Error);
        io_Context.CmpInitializationError = true;
    };
    service.Initialize({&io_Context, onReady}, {&io_Context, onError});
    co_return true;
}
}
