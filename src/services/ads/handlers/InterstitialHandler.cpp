/*
 * Decides when an interstitial may be shown, and tries to show one when a level loads after an
 * earlier one has ended. Level events record how that level ended, OnUpdate counts down the
 * cooldown between ads, and a watched rewarded video restarts it. The automatic part depends on
 * the subscriptions made in EnableHandler.
 */
#include "services/ads/handlers/InterstitialHandler.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Store.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/settings/AnalyticsEditor.h"
#include "framework/storage/StorageManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/wrappers/AdInterstitial.h"

namespace RavixSDK
{
REGISTER_TYPE(InterstitialHandler);

constexpr std::string_view FirstShownKey = "IsFirstInterstitialShown";

void InterstitialHandler::Describe(Fields<InterstitialHandler>& i_Fields)
{
    i_Fields.Add("m_Interstitial", &InterstitialHandler::m_Interstitial);
}

void InterstitialHandler::SetRefs()
{
    if (!m_Interstitial)
        m_Interstitial = GetComponent<AdInterstitial>();
}

void InterstitialHandler::EnableHandler()
{
    IAdRewardVideo::OnRewardClose.Subscribe(this, &InterstitialHandler::onRewardClose);
    GameManagerBase::OnLevelCompleted.Subscribe(this, &InterstitialHandler::onLevelCompleted);
    GameManagerBase::OnLevelFailed.Subscribe(this, &InterstitialHandler::onLevelFailed);
    GameManagerBase::OnLevelFailedNoContinue.Subscribe(this, &InterstitialHandler::onLevelFailed);
    GameManagerBase::OnLevelLoaded.Subscribe(this, &InterstitialHandler::onLevelLoaded);
}

void InterstitialHandler::DisableHandler()
{
    // Mirrors EnableHandler: an event that is subscribed there has to be released here as well.
    IAdRewardVideo::OnRewardClose.UnsubscribeAll(this);
    for (auto* event : {&GameManagerBase::OnLevelCompleted, &GameManagerBase::OnLevelFailed,
                        &GameManagerBase::OnLevelFailedNoContinue, &GameManagerBase::OnLevelLoaded})
        event->UnsubscribeAll(this);
}

void InterstitialHandler::Initialize()
{
    if (m_Interstitial)
        m_Interstitial->Initialize();
    TAdHandler::Initialize();
}

void InterstitialHandler::OnUpdate()
{
    if (isInterstitialSatisfied())
        return;
    // Unscaled time keeps the cooldown running while the game is slowed or stopped. The counter
    // drops by one when more than a second has built up: with frames of 0.4 seconds that is the
    // third, at 1.2.
    m_Timer += Time::UnscaledDelta();
    if (m_Timer > 1.0f)
    {
        --m_CoolDownCounter;
        m_Timer = 0.0f;
    }
}

bool InterstitialHandler::IsFirstInterstitialShown()
{
    return Store::GetInt(FirstShownKey) == 1;
}

bool InterstitialHandler::TryShowInterstitial(std::string_view i_Placement)
{
    if (!isInterstitialSatisfied() || !AdsManager::Instance()->EnableIntersitial || !m_Interstitial)
        return false;
    // Reached only when every check has passed, so a refused call leaves the cooldown and the
    // stored flag as they were. The true returned below means that the ad was requested, not that
    // it was displayed.
    resetCoolDown(AdsManager::Parameters().IntersitialCoolDown);
    Store::SetInt(FirstShownKey, 1);
    m_Interstitial->ShowInterstitial(i_Placement);
    return true;
}

void InterstitialHandler::onRewardClose(std::string_view, bool i_IsWatched)
{
    // A video closed without its reward changes nothing here, so it doesn't put off the next
    // interstitial.
    if (!i_IsWatched)
        return;
    resetCoolDown(AdsManager::Parameters().RewardVideoCoolDown);
    // A video watched while the level counts as finished also rules out the interstitial at the
    // next load. At other times it only restarts the cooldown.
    if (m_IsLevelFinished)
        m_IsRewardShownOnThisLevel = true;
}

void InterstitialHandler::onLevelEnded(bool i_IsFinished)
{
    m_IsLevelFinished = i_IsFinished;
    m_IsFirstAttempt = false;
}

void InterstitialHandler::onLevelLoaded()
{
    // onLevelEnded clears m_IsFirstAttempt, so a load that comes while it is still set brings no
    // ad.
    if (!m_IsFirstAttempt)
        tryAfterLevel();
    // Cleared only now, because tryAfterLevel reads both flags to decide whether to show an ad and
    // under which placement.
    m_IsRewardShownOnThisLevel = m_IsLevelFinished = false;
}

void InterstitialHandler::tryAfterLevel()
{
    constexpr std::string_view Prefix = "InterstitialHandler : onLevelLoaded(): ";
    const int level = StorageManager::Instance()->CurrentLevel();
    const int minLevel = AdsManager::Parameters().IntersitialMinLevel;
    if (m_IsRewardShownOnThisLevel)
        Log::Info("{}Won't call TryShowInterstitial after a RewardVideo", Prefix);
    else if (minLevel < level)
        TryShowInterstitial(m_IsLevelFinished ? "level_complete" : "level_fail");
    else
        Log::Info("{}Not allowed to show interstitial CurrentLevel: {} < InterstitialMinLevel: {}", Prefix, level,
                  minLevel);
}
}
