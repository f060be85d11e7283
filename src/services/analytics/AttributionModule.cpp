/*
 * Configures and starts the attribution service when the manager signals the start, then receives
 * its answers as the registered listener. Conversion data and app-open data are logged and handed
 * back to the service for parsing, while failures are only logged.
 */
#include "services/analytics/AttributionModule.h"

#include "engine/core/data/Fields.h"
#include "framework/settings/GameSettings.h"
#include "services/analytics/LoggerUtils.h"

namespace RavixSDK
{
REGISTER_TYPE(AttributionModule);

void AttributionModule::OnServiceStart()
{
    const GameSettings* settings = GameSettings::Instance();
    const std::string& storeId = settings->General.GooglePlayId();
    IAttribution& service = IAttribution::Get();
    service.SetDebugMode(false);
    // Registers this module as the listener before Start, so that the service already has
    // somewhere to deliver its answers.
    service.Initialize(settings->Analytics.AttributionSdkId, storeId, this);
    service.Start();
    // The SDK id is left out of these details, since they are written to the log.
    LoggerUtils::DebugLogEvent("Attribution", "Initialization",
                               Json().Set("StoreID", storeId).Set("AndroidID", storeId));
}

void AttributionModule::OnConversionData(std::string_view i_Data)
{
    IAttribution::Get().WriteLog("didReceiveConversionData", i_Data);
    IAttribution::Get().ParseConversion(i_Data);
}

void AttributionModule::OnConversionFailure(std::string_view i_Error)
{
    IAttribution::Get().WriteLog("didReceiveConversionDataWithError", i_Error);
}

void AttributionModule::OnAppOpenAttribution(std::string_view i_Data)
{
    // Takes the same path as conversion data; only the label in the log tells the two apart.
    IAttribution::Get().WriteLog("onAppOpenAttribution", i_Data);
    IAttribution::Get().ParseConversion(i_Data);
}

void AttributionModule::OnAppOpenAttributionFailure(std::string_view i_Error)
{
    IAttribution::Get().WriteLog("onAppOpenAttributionFailure", i_Error);
}
}
