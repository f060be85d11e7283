/*
 * Loads and shows one ad format in coroutines that report through events. Each attempt to show
 * uses up the loaded ad, even one that fails, so Load has to be called again before the next. An
 * attempt ends in DisplayFailed, or goes through Displayed to Hidden.
 */
#include "engine/services/local/LocalFullScreenAds.h"

#include "engine/scene/Scene.h"
#include "engine/scene/assets/Resources.h"
#include "engine/services/local/HouseAd.h"
#include "engine/services/local/LocalAdService.h"

bool LocalFullScreenAds::IsReady(const std::string&) const
{
    return m_IsLoaded && m_Service.CanServe();
}

Routine LocalFullScreenAds::load(AdInfo i_Ad)
{
    // The gap counts from the start of the last show: a load asked for 1 second into it waits
    // another 1.2.
    co_await WaitSeconds(m_NextLoadTime - Time::UnscaledNow(), eClock::Unscaled);
    m_IsLoaded = m_Service.CanServe();
    (m_IsLoaded ? Loaded : LoadFailed).Raise(i_Ad);
}

Routine LocalFullScreenAds::show(AdInfo i_Ad)
{
    constexpr float CancelSeconds = 0.5f;

    // Must be worked out before m_IsLoaded is cleared below, since IsReady reads it. IsShowingAd
    // covers both formats, so they can't overlap.
    const bool canShow =
        IsReady(i_Ad.AdUnitId) && m_Service.Behaviour != eAdBehaviour::Fail && !m_Service.IsShowingAd();
    const bool cancels = m_Service.Behaviour == eAdBehaviour::Cancel;
    m_IsLoaded = false;
    m_NextLoadTime = Time::UnscaledNow() + TurnaroundSeconds;

    const Handle<HouseAd> view = canShow ? Instantiate(Resources::Load<HouseAd>(m_Template)) : nullptr;
    if (!view)
    {
        co_await NextFrame();
        DisplayFailed.Raise(i_Ad);
        co_return;
    }

    m_IsShowing = true;
    view->GetSceneObject()->SetName("Ad");
    view->GetSceneObject()->KeepAcrossScenes();
    view->Clicked.Subscribe(this, [this, i_Ad] { Clicked.Raise(i_Ad); });
    co_await NextFrame();
    Displayed.Raise(i_Ad);

    co_await WaitWhile([&] { return view && view->IsRunning() && !(cancels && view->Elapsed() >= CancelSeconds); });
    // Only a countdown that ran out pays, not an ad closed or cancelled early.
    if (m_PaysReward && view && view->IsFinished())
        ReceivedReward.Raise(i_Ad);
    Destroy(view ? view->GetSceneObject() : nullptr);
    // Cleared first, so that listeners to Hidden find no ad showing.
    m_IsShowing = false;
    Hidden.Raise(i_Ad);
}
