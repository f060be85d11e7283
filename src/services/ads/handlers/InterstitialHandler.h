#pragma once

#include "services/ads/handlers/TAdHandler.h"

namespace RavixSDK
{
class AdInterstitial;

/// Shows an interstitial on the way back to the menu, except in the first levels, soon after another ad, or after a
/// won level whose rewarded video was watched.
class InterstitialHandler : public TAdHandler
{
public:
    static void Describe(Fields<InterstitialHandler>& i_Fields);

    /// True when one was asked for. That spends the cool-down even if none was ready.
    bool TryShowInterstitial(std::string_view i_Placement);
    void resetCoolDown(int i_Seconds) { m_CoolDownCounter = i_Seconds; }
    static bool IsFirstInterstitialShown();

    void EnableHandler() override;
    void DisableHandler() override;
    void Initialize() override;
    void OnUpdate() override;
    void SetRefs() override;

private:
    bool isInterstitialSatisfied() const { return m_CoolDownCounter <= 0; }

    void onRewardClose(std::string_view i_Placement, bool i_IsWatched);
    void onLevelCompleted() { onLevelEnded(true); }
    void onLevelFailed() { onLevelEnded(false); }
    void onLevelEnded(bool i_IsFinished);
    void onLevelLoaded();
    void tryAfterLevel();

    Handle<AdInterstitial> m_Interstitial;
    bool m_IsFirstAttempt = true; ///< No level has ended yet in this run.
    bool m_IsRewardShownOnThisLevel = false;
    bool m_IsLevelFinished = false;
    int m_CoolDownCounter = 0; ///< Whole seconds left.
    float m_Timer = 0.0f;      ///< Real seconds gathered towards the next of them.
};
}
