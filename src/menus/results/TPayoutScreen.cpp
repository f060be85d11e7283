/*
 * Works out on opening what a video and what "No Thanks" would pay, and loads each amount into its
 * own coin sender. A screen that owes the plain amount at once also books it as a promise on the
 * balance. The first claim hands that promise to a coin flight or pays it directly, and then waits
 * for the coins to land. Disabling the screen pays whatever is still owed.
 */
#include "menus/results/TPayoutScreen.h"

#include "engine/tween/Tweens.h"
#include "framework/buttons/FadeAnimButton.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/screens/Screen_Transition.h"
#include "loadout/coins/CollectableManager.h"
#include "match/records/FightManager.h"
#include "services/ads/RVButton.h"
#include "shops/coins/CollectableSender.h"

using namespace RavixSDK;
using Ravix::Game::Managers::FightManager;

namespace
{
constexpr int VideoMultiplier = 3;
constexpr int ConsolationVideoMultiplier = 2;
constexpr float FlightSeconds = 1.2f;
constexpr float LeaveSeconds = 0.5f;
}

void TPayoutScreen::Describe(Fields<TPayoutScreen>& i_Fields)
{
    i_Fields.Base<TResultScreen>()
        .Add("m_MoneyToReceive", &TPayoutScreen::m_MoneyToReceive)
        .Add("m_ClaimRV", &TPayoutScreen::m_ClaimRV)
        .Add("m_NoThankCoinSender", &TPayoutScreen::m_NoThankCoinSender)
        .Add("m_RVCoinSender", &TPayoutScreen::m_RVCoinSender);
}

void TPayoutScreen::SetRefs()
{
    TResultScreen::SetRefs();
    m_ClaimRV = FindDeepChild<RVButton>(GetTransform(), "Claim Button");
    m_RVCoinSender = m_ClaimRV ? m_ClaimRV->GetComponent<CollectableSender>() : nullptr;
    m_NoThankCoinSender = m_NoThanks ? m_NoThanks->GetComponent<CollectableSender>() : nullptr;
}

void TPayoutScreen::OnEnabled()
{
    TResultScreen::OnEnabled();
    const auto* record = FightManager::Instance()->GetPlayerFightData();
    const int money = record ? record->Money() : 0;

    // A fight that earned 200 offers 3 * 200 = 600 for the video. One that earned nothing offers 2
    // * 150 = 300 with the default amount.
    if (m_RVCoinSender)
        m_RVCoinSender->Set(money > 0 ? VideoMultiplier * money : ConsolationVideoMultiplier * m_MoneyToReceive);
    if (m_ClaimRV)
        m_ClaimRV->Setup(eRewardVideoPlacements::level_complete_claim_rv, {}, {this, &TPayoutScreen::onRVClaimSuccess},
                         {});
    // Has to come after the video's amount is set, because an override may change
    // m_MoneyToReceive, as the one in Screen_LevelFailed does.
    const int least = consolation();
    if (!m_NoThankCoinSender)
        return;
    const int plain = money > 0 ? money : least;
    m_NoThankCoinSender->Set(plain);
    auto* balance = ::CollectableManager::Instance();
    // A promise of zero is not booked, since m_Owed == 0 stands for nothing owed.
    if (isOwedAtOnce() && balance && plain != 0)
    {
        m_OwedType = m_NoThankCoinSender->CollectableType();
        m_Owed = plain;
        balance->AddPromised(m_OwedType, m_Owed);
    }
}

void TPayoutScreen::onClaimFinished()
{
    Tweens::DelayedCall(LeaveSeconds, &Screen_Transition::GameReset);
}

void TPayoutScreen::claim(CollectableSender* i_Sender)
{
    if (!takeAnswer())
        return;
    if (m_ClaimRV)
        m_ClaimRV->ResetButton();
    // The sender receives the promised amount along with its own, and m_Owed drops to zero in the
    // same step, so OnDisabled cannot pay it a second time.
    if (i_Sender && i_Sender->CollectableType() == m_OwedType)
        i_Sender->Send({}, std::exchange(m_Owed, 0));
    else
    {
        // Without a sender, or with one for another type of collectable, the flight cannot take
        // over the promise. It is therefore paid here, before the sender's own amount goes out.
        payWhatIsOwed();
        if (i_Sender)
            i_Sender->Send();
    }
    // Also runs when there is no sender, so the screen moves on in that case too.
    Tweens::DelayedCall(FlightSeconds, {this, &TPayoutScreen::onClaimFinished});
}

// Can be called repeatedly: m_Owed is emptied as it is paid, and a later call finds nothing to
// pay.
void TPayoutScreen::payWhatIsOwed()
{
    // Without the balance the promise stays in the store, for the next start.
    if (auto* balance = ::CollectableManager::Instance(); balance && m_Owed != 0)
        balance->PayPromised(m_OwedType, std::exchange(m_Owed, 0));
}
