#pragma once

#include "services/analytics/TModule.h"

namespace RavixSDK
{
/// Tells the social platform that the app is in use: at the start, and whenever it resumes.
class SocialModule : public TModule
{
public:
    void OnServiceAwake() override;
    void OnServiceApplicationPause(bool i_IsPaused) override;

private:
    void onInitialized();

    bool m_IsInitialized = false;
};
}
