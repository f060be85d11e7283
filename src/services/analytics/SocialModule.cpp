/*
 * Signals app activation to the social platform, at awake if it is already initialized and
 * otherwise from the callback of its initialization.
 */
#include "services/analytics/SocialModule.h"

#include "engine/core/data/Fields.h"
#include "engine/services/IAnalytics.h"
#include "services/analytics/LoggerUtils.h"

namespace RavixSDK
{
REGISTER_TYPE(SocialModule);

void SocialModule::OnServiceAwake()
{
    ISocialPlatform& platform = ISocialPlatform::Get();
    if (platform.IsInitialized())
        platform.ActivateApp();
    else
        platform.Initialize({this, &SocialModule::onInitialized});
}

void SocialModule::onInitialized()
{
    ISocialPlatform::Get().ActivateApp();
    // Asks the platform again instead of assuming success, so a failed initialization leaves the
    // flag false and later resumes do nothing.
    m_IsInitialized = ISocialPlatform::Get().IsInitialized();
    LoggerUtils::DebugLogEvent("Social", "Initialization", Json().Set("Initialized", m_IsInitialized));
}

void SocialModule::OnServiceApplicationPause(bool i_IsPaused)
{
    if (m_IsInitialized && !i_IsPaused)
        ISocialPlatform::Get().ActivateApp();
}
}
