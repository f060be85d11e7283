/*
 * Decides in CanServe whether house ads can be had at all, which the full-screen formats ask both
 * on loading and on showing, and works out the banner's size for the screen.
 */
#include "engine/services/local/LocalAdService.h"

#include "engine/platform/Screen.h"
#include "engine/services/IReachability.h"

IAdService& IAdService::Get()
{
    return World::Get<LocalAdService>();
}

void LocalAdService::Initialize()
{
    const auto finish = [this] {
        m_IsInitialized = true;
        Initialized.Raise();
    };
    // Put off, so that a caller can still subscribe to Initialized after this returns; the
    // unscaled clock keeps a paused game from delaying it.
    CallAfter(0.0f, {this, finish}, eClock::Unscaled);
}

void LocalAdService::ShowMediationDebugger()
{
    Log::Info("House ads: serving {}, user consent {}, do not sell {}", CanServe(), m_HasUserConsent, m_DoNotSell);
}

float LocalAdService::AdaptiveBannerHeight() const
{
    // A dense screen, or a deep notch, would otherwise leave most of what can be seen to the banner.
    constexpr float UsualHeight = 50.0f;
    constexpr float MostShare = 0.1f;
    // At density 2, a safe area 800 pixels high gives 0.1 * 800 / 2 = 40, which wins over 50.
    return std::min(UsualHeight, MostShare * Screen::SafeArea().height / ScreenDensity());
}

float LocalAdService::ScreenDensity() const
{
    constexpr float UnitsPerInch = 160.0f;
    constexpr float UsualDensity = 2.0f;
    return Screen::Dpi() > 0.0f ? Screen::Dpi() / UnitsPerInch : UsualDensity;
}

bool LocalAdService::CanServe() const
{
    return m_IsInitialized && Behaviour != eAdBehaviour::Unavailable && IReachability::Get().IsInternetAvailable();
}
