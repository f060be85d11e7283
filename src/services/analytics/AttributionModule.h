#pragma once

#include "engine/services/IAnalytics.h"
#include "services/analytics/TModule.h"

namespace RavixSDK
{
/// Starts the install-attribution service after consent, and logs what that reports.
class AttributionModule : public TModule, public IConversionListener
{
public:
    void OnServiceStart() override;

    void OnConversionData(std::string_view i_Data) override;
    void OnConversionFailure(std::string_view i_Error) override;
    void OnAppOpenAttribution(std::string_view i_Data) override;
    void OnAppOpenAttributionFailure(std::string_view i_Error) override;
};
}
