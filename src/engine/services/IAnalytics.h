#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

/// The event-analytics service.
class IEventAnalytics
{
public:
    struct Config
    {
        std::string Key;
        bool CrashReporting = false;
        int SessionTimeoutSeconds = 10;
        bool LocationTracking = false;
        bool Logs = false;
        bool FirstActivationAsUpdate = false;
        bool DataSending = false;
    };

    static IEventAnalytics& Get();

    virtual void Activate(const Config& i_Config) = 0;
    virtual bool IsActivated() const = 0;
    /// The parameters are an object. Dropped until the service is activated.
    virtual void ReportEvent(std::string_view i_Name, const Json& i_Parameters) = 0;
    virtual void SendEventsBuffer() = 0;

protected:
    ~IEventAnalytics() = default;
};

/// Hears where an install, or an opening of the app, came from.
class IConversionListener
{
public:
    virtual void OnConversionData(std::string_view i_Data) = 0;
    virtual void OnConversionFailure(std::string_view i_Error) = 0;
    virtual void OnAppOpenAttribution(std::string_view i_Data) = 0;
    virtual void OnAppOpenAttributionFailure(std::string_view i_Error) = 0;

protected:
    virtual ~IConversionListener() = default;
};

/// The install-attribution service.
class IAttribution
{
public:
    static IAttribution& Get();

    virtual void SetDebugMode(bool i_IsOn) = 0;
    virtual void Initialize(const std::string& i_Key, const std::string& i_AppId,
                            Handle<IConversionListener> i_Listener) = 0;
    virtual void Start() = 0;
    /// An object; empty for a text that holds none.
    virtual Json ParseConversion(std::string_view i_Data) const = 0;
    /// To the service's own log.
    virtual void WriteLog(std::string_view i_Subject, std::string_view i_Text) = 0;

protected:
    ~IAttribution() = default;
};

/// The social platform.
class ISocialPlatform
{
public:
    static ISocialPlatform& Get();

    virtual bool IsInitialized() const = 0;
    /// Calls back in a later frame.
    virtual void Initialize(Callback<> i_OnComplete) = 0;
    virtual void ActivateApp() = 0;

protected:
    ~ISocialPlatform() = default;
};
