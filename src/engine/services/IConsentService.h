#pragma once

#include "engine/core/Event.h"

#include <string>
#include <vector>

/// The player's answer for one of the services that handle data.
struct ServiceConsent
{
    std::string Name;
    std::string TemplateId;
    bool IsGiven = false;
};

struct ConsentReadyStatus
{
    bool ShouldCollectConsent = false;
    std::vector<ServiceConsent> Consents;
    bool IsBannerRequiredAtLocation = false;
    std::string CountryCode;
    std::string RegionCode;
};

/// Whether an answer was passed on to its service.
struct ConsentMediation
{
    std::string Name;
    std::string TemplateId;
    bool IsMediated = false;
};

/// The consent-management service. Every callback comes in a later frame.
class IConsentService
{
public:
    struct Options
    {
        std::string RulesetId;
        int InitTimeoutMilliseconds = 0;
        int RequestTimeoutMilliseconds = 0;
        bool DebugMode = false;
        bool ConsentMediation = false;
        bool DisableSystemBackButton = false;
    };

    using Response = Callback<const std::vector<ServiceConsent>&>;
    using Failure = Callback<std::string_view>;

    static IConsentService& Get();

    virtual void Configure(const Options& i_Options) = 0;
    virtual void Initialize(Callback<const ConsentReadyStatus&> i_OnReady, Failure i_OnError) = 0;
    virtual bool IsInitialized() const = 0;
    /// Asks the player.
    virtual void ShowFirstLayer(Response i_OnResponse) = 0;
    virtual void ClearUserSession(Callback<> i_OnSuccess, Failure i_OnError) = 0;

    Event<const std::vector<ConsentMediation>&> MediationApplied;

protected:
    ~IConsentService() = default;
};
