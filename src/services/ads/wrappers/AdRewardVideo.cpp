/*
 * Plays a rewarded video and routes its outcome to the callbacks of the request and to static
 * events. ShowRewardVideo stores the callbacks, and the service's notices then settle them: a
 * reward raises success, a display failure raises failure, and hiding the video drops both. After
 * a display failure or a close the next video is loaded.
 */
#include "services/ads/wrappers/AdRewardVideo.h"

#include "engine/core/data/Fields.h"
#include "framework/settings/AnalyticsEditor.h"
#include "services/ads/AdsManager.h"

namespace RavixSDK
{
REGISTER_TYPE(AdRewardVideo);

constexpr std::string_view Canceled = "Canceled";

const std::string& AdRewardVideo::AdUnit() const
{
    return AdsManager::Parameters().RewardedAdUnitID();
}

bool AdRewardVideo::IsSwitchedOn() const
{
    return AdsManager::Instance()->EnableRewardVideo;
}

eRewardVideoCallResult AdRewardVideo::ShowRewardVideo(eRewardVideoPlacements i_Placement, Callback<> i_OnSuccess,
                                                      Callback<> i_OnFailed)
{
    const bool isReady = IsReady();
    AvailabilityEvent.Raise(EnumName(i_Placement), AvailabilityResult(isReady));
    if (!IsSwitchedOn())
    {
        // Here the failure callback runs as well; a video that is merely not ready gives the
        // result alone.
        i_OnFailed();
        return eRewardVideoCallResult::RewardVideoIsNotAvailable;
    }
    if (!isReady)
        return eRewardVideoCallResult::RewardVideoIsNotAvailable;

    // Leftover callbacks of an earlier request would otherwise be raised along with the new ones.
    dropCallbacks();
    OnSuccessCallback.Subscribe(std::move(i_OnSuccess));
    OnFailCallback.Subscribe(std::move(i_OnFailed));
    m_CurrentPlacement = EnumName(i_Placement);
    m_IsClicked = m_IsWacthedRV = false;
    StartEvent.Raise(m_CurrentPlacement);
    Service().Show(AdUnit(), m_CurrentPlacement);
    return eRewardVideoCallResult::Success;
}

void AdRewardVideo::OnLoaded(const AdInfo& i_Ad)
{
    OnLoadCallback.Raise();
    // The base resets the retry count; without this call later failures would keep the long
    // delays.
    TFullScreenAd::OnLoaded(i_Ad);
}

void AdRewardVideo::OnLoadFailed(const AdInfo& i_Ad)
{
    OnFailCallback.Raise();
    TFullScreenAd::OnLoadFailed(i_Ad);
}

void AdRewardVideo::OnReceivedReward(const AdInfo&)
{
    OnSuccessCallback.Raise();
    // OnHidden reads this flag to tell a watched video from an abandoned one.
    m_IsWacthedRV = true;
    WatchedEvent.Raise(m_CurrentPlacement, WatchedResult());
}

void AdRewardVideo::OnDisplayFailed(const AdInfo&)
{
    m_IsWacthedRV = false;
    // Raises a copy after clearing the members. A failure callback may request another video, and
    // clearing afterwards would drop the callbacks of that new request.
    const Event<> failed = OnFailCallback;
    dropCallbacks();
    failed.Raise();
    WatchedEvent.Raise(m_CurrentPlacement, Canceled);
    Load();
}

void AdRewardVideo::OnHidden(const AdInfo& i_Ad)
{
    // Dropped before the close event, so that a listener which starts another video there keeps
    // its callbacks.
    dropCallbacks();
    IAdRewardVideo::OnRewardClose.Raise(i_Ad.Placement, m_IsWacthedRV);
    Load();
    // A watched video has had its event from OnReceivedReward, so only an abandoned one is
    // reported here.
    if (!m_IsWacthedRV)
        WatchedEvent.Raise(m_CurrentPlacement, Canceled);
}

void AdRewardVideo::dropCallbacks()
{
    OnSuccessCallback.Clear();
    OnFailCallback.Clear();
}
}
