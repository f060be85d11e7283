/*
 * Passes banner calls on to an AdBanner, if there is one, and can show it by itself after a delay
 * that is counted from Initialize.
 */
#include "services/ads/handlers/BannerHandler.h"

#include "engine/core/data/Fields.h"
#include "services/ads/wrappers/AdBanner.h"

namespace RavixSDK
{
REGISTER_TYPE(BannerHandler);

void BannerHandler::Describe(Fields<BannerHandler>& i_Fields)
{
    i_Fields.Add("m_Banner", &BannerHandler::m_Banner)
        .Add("m_AutoShowBanner", &BannerHandler::m_AutoShowBanner)
        .Add("m_BannerDelayStart", &BannerHandler::m_BannerDelayStart);
}

void BannerHandler::SetRefs()
{
    if (!m_Banner)
        m_Banner = GetComponent<AdBanner>();
}

void BannerHandler::Initialize()
{
    if (m_Banner)
        m_Banner->Initialize();
    // m_AutoShowBanner is read when the delay ends, not here, so a change made during the wait
    // still counts. Without a banner the late call does nothing.
    CallLater(m_BannerDelayStart, &BannerHandler::delayedStart);
    TAdHandler::Initialize();
}

void BannerHandler::delayedStart()
{
    if (m_AutoShowBanner)
        ShowBanner();
}

void BannerHandler::ShowBanner()
{
    if (m_Banner)
        m_Banner->ShowBanner();
}

void BannerHandler::HideBanner()
{
    if (m_Banner)
        m_Banner->HideBanner();
}

bool BannerHandler::IsBannerVisible() const
{
    return m_Banner && m_Banner->IsBannerVisible();
}
}
