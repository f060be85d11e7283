#pragma once

#include "services/analytics/TModule.h"

namespace RavixSDK
{
/// Reports the level and ad events, from the first scene on and whatever the consent flow decides.
class EventAnalyticsModule : public TModule
{
public:
    /// Runs before the first scene loads.
    static void Activate();

    void OnServiceEnable() override;
    void OnServiceDisable() override;

private:
    template <class Wrapper>
    void listenTo(std::string_view i_AdType);
    template <class Wrapper>
    void stopListeningTo();
};
}
