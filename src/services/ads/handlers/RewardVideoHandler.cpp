/*
 * Polls the rewarded-video wrapper on the same object, raises a static event when its availability
 * flips, and forwards show requests to it. Initialize starts the wrapper and then sets IsInit
 * through the base, which lets OnUpdate begin to poll. Without a wrapper the handler still runs
 * and simply finds no video available.
 */
#include "services/ads/handlers/RewardVideoHandler.h"

#include "engine/core/data/Fields.h"
#include "services/ads/wrappers/AdRewardVideo.h"

namespace RavixSDK
{
REGISTER_TYPE(RewardVideoHandler);

void RewardVideoHandler::Describe(Fields<RewardVideoHandler>& i_Fields)
{
    i_Fields.Add("m_RewardVideo", &RewardVideoHandler::m_RewardVideo)
        .Action("showReward", &RewardVideoHandler::showReward);
}

void RewardVideoHandler::SetRefs()
{
    if (!m_RewardVideo)
        m_RewardVideo = GetComponent<AdRewardVideo>();
}

void RewardVideoHandler::Initialize()
{
    if (m_RewardVideo)
        m_RewardVideo->Initialize();
    TAdHandler::Initialize();
}

void RewardVideoHandler::OnUpdate()
{
    if (!IsInit)
        return;
    m_RVAvailbilityTimer -= Time::UnscaledDelta();
    if (m_RVAvailbilityTimer > 0.0f)
        return;
    // Time past zero is dropped here, so polls are at least 2 seconds apart.
    m_RVAvailbilityTimer = RVAvailbilityCheckTime;
    const bool isAvailable = IsRewardVideoLoaded();
    // The exchange stores the new state and yields the old one, so listeners hear changes only. A
    // first poll that finds no video raises nothing.
    if (std::exchange(m_RVAvailabilityState, isAvailable) != isAvailable)
        OnRewardVideoAvailabilityChange.Raise(isAvailable);
}

eRewardVideoCallResult RewardVideoHandler::ShowRewardVideo(eRewardVideoPlacements i_Placement, Callback<> i_OnSuccess,
                                                           Callback<> i_OnFailed)
{
    // Neither callback runs here; the caller learns of it from the result alone.
    if (!m_RewardVideo)
        return eRewardVideoCallResult::RewardVideoIsNotAvailable;
    return m_RewardVideo->ShowRewardVideo(i_Placement, std::move(i_OnSuccess), std::move(i_OnFailed));
}

bool RewardVideoHandler::IsRewardVideoLoaded() const
{
    return m_RewardVideo && m_RewardVideo->IsRewardVideoAvailable();
}
}
