#pragma once

#include "framework/settings/CollectableData.h"
#include "menus/results/TResultScreen.h"

namespace RavixSDK
{
class RVButton;
}

namespace RavixSDK::Collectable
{
class CollectableSender;
}

/// Base of the screens that pay the fight money: three times over after a video, or plain with "No Thanks".
class TPayoutScreen : public TResultScreen
{
public:
    static void Describe(Fields<TPayoutScreen>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override { payWhatIsOwed(); }
    void SetRefs() override;

protected:
    /// What "No Thanks" pays for a fight that earned nothing. Asked after the video's amount is fixed.
    virtual int consolation() { return m_MoneyToReceive; }
    /// Whether what "No Thanks" pays is owed from the opening on, to be kept by a game that ends before the claim.
    virtual bool isOwedAtOnce() const { return false; }
    /// When the coins have had time to land; leads back to the main menu.
    virtual void onClaimFinished();

    int m_MoneyToReceive = 150; ///< For a fight that earned nothing, a video pays twice this.

private:
    using CollectableSender = RavixSDK::Collectable::CollectableSender;

    void onRVClaimSuccess() { claim(m_RVCoinSender); }
    void onNoThanksButtonClick() override { claim(m_NoThankCoinSender); }
    void claim(CollectableSender* i_Sender);
    void payWhatIsOwed();

    Handle<RavixSDK::RVButton> m_ClaimRV;
    Handle<CollectableSender> m_NoThankCoinSender;
    Handle<CollectableSender> m_RVCoinSender;
    /// Promised to the balance at the opening (`isOwedAtOnce`), until a claim's flight takes it over: so the store
    /// holds it from the frame that stores the result, and the next start pays it if this game ends first.
    int m_Owed = 0;
    eCollectableType m_OwedType = eCollectableType::Coin;
};
