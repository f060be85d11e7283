/*
 * Runs a reward bar in which a moving pointer picks the multiplier. Initialize shows the base
 * amount and starts the pointer, and OnFrame keeps the displayed amount in step while the button
 * can be pressed. The button then reports success, which sends the coins, or failure, which
 * resumes or resets the bar. Disabling the component drops the callbacks, so Initialize has to
 * supply them again.
 */
#include "shops/coins/ClaimMoney.h"

#include "engine/scene/Transform.h"
#include "framework/widgets/animators/Mover.h"
#include "services/ads/RVButton.h"
#include "shops/coins/CollectableSender.h"

using namespace RavixSDK;

REGISTER_TYPE(ClaimMoney);

void ClaimMoney::RangeData::Describe(Fields<RangeData>& i_Fields)
{
    i_Fields.Add("m_MinMax", &RangeData::m_MinMax).Add("m_Multiplier", &RangeData::m_Multiplier);
}

bool ClaimMoney::RangeData::IsInRange(float i_Value) const
{
    // The bar is symmetric about its centre: limits of 10 and 20 hold both 15 and -15.
    return m_MinMax.x <= std::abs(i_Value) && std::abs(i_Value) <= m_MinMax.y;
}

void ClaimMoney::Describe(Fields<ClaimMoney>& i_Fields)
{
    i_Fields.Add("m_Button", &ClaimMoney::m_Button)
        .Add("m_CoinSender", &ClaimMoney::m_CoinSender)
        .Add("m_PointerMover", &ClaimMoney::m_PointerMover)
        .Add("m_MoneyToReceive", &ClaimMoney::m_MoneyToReceive)
        .Add("m_Ranges", &ClaimMoney::m_Ranges);
}

void ClaimMoney::Initialize(Callback<> i_OnSuccess, Callback<> i_OnFailed, Callback<> i_OnClaimCompleted)
{
    if (!isWired())
        return;
    m_CoinSender->Set(m_MoneyToReceive);
    m_OnClaimSuccess = std::move(i_OnSuccess);
    m_OnClaimFailed = std::move(i_OnFailed);
    m_OnClaimCompleted = std::move(i_OnClaimCompleted);
    m_PointerMover->StartAnimation();
}

void ClaimMoney::OnEnabled()
{
    if (isWired())
        m_Button->Setup(eRewardVideoPlacements::level_complete_claim_rv, {}, {this, &ClaimMoney::onClaimSuccess},
                        {this, &ClaimMoney::onClaimFailed});
}

void ClaimMoney::OnFrame()
{
    if (isWired() && m_Button->IsInteractable())
        calculateReward();
}

void ClaimMoney::ResetEvents()
{
    m_OnClaimSuccess = m_OnClaimFailed = m_OnClaimCompleted = {};
}

void ClaimMoney::calculateReward()
{
    const float x = m_PointerMover->GetTransform()->LocalPosition().x;
    const auto range = std::ranges::find_if(m_Ranges, [x](const RangeData& i_Range) { return i_Range.IsInRange(x); });
    // A pointer outside the ranges, or a range with multiplier 0, pays the base amount. With a
    // base of 90, a multiplier of 3 gives 270.
    m_MoneyMuliplier = range != m_Ranges.end() && range->Multiplier() != 0 ? range->Multiplier() : 1;
    m_CoinSender->Set(m_MoneyMuliplier * m_MoneyToReceive);
}

void ClaimMoney::onClaimSuccess()
{
    if (!isWired())
        return;
    m_PointerMover->PauseAnimation();
    // Worked out again once the pointer is paused, so the amount sent belongs to the place where
    // it stopped.
    calculateReward();
    m_CoinSender->Send(m_OnClaimCompleted);
    // Called through a copy, because a callback that disables this component makes ResetEvents
    // clear the member during the call.
    Callback<>{m_OnClaimSuccess}();
}

void ClaimMoney::onClaimFailed()
{
    if (!isWired())
        return;
    // While the button can still be pressed the player may try again, so the pointer goes on from
    // where it was. Otherwise the multiplied amount is taken back.
    if (m_Button->IsInteractable())
        m_PointerMover->ContinueAnimation();
    else
    {
        m_CoinSender->Set(m_MoneyToReceive);
        m_PointerMover->ResetValues();
    }
    Callback<>{m_OnClaimFailed}();
}
