#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

namespace RavixSDK
{
class RVButton;
}

namespace RavixSDK::Collectable
{
class CollectableSender;
}

namespace SelvorSDKSlim
{
class Mover;
}

/// A reward that a pointer multiplies as it slides over a bar. A video claims the amount under the pointer.
class ClaimMoney : public Component
{
public:
    struct RangeData
    {
        static void Describe(Fields<RangeData>& i_Fields);

        bool IsInRange(float i_Value) const;
        int Multiplier() const { return m_Multiplier; }

        Vector2 m_MinMax{0.0f}; ///< Of the distance from the bar's centre, both included.
        int m_Multiplier = 0;
    };

    static void Describe(Fields<ClaimMoney>& i_Fields);

    /// Starts the pointer. The last callback follows a success, when the coins have landed.
    void Initialize(Callback<> i_OnSuccess, Callback<> i_OnFailed, Callback<> i_OnClaimCompleted);

    void OnEnabled() override;
    void OnDisabled() override { ResetEvents(); }
    void OnFrame() override;

private:
    void ResetEvents();
    void calculateReward();
    void onClaimSuccess();
    void onClaimFailed();
    bool isWired() const { return m_Button && m_CoinSender && m_PointerMover; }

    Callback<> m_OnClaimSuccess;
    Callback<> m_OnClaimFailed;
    Callback<> m_OnClaimCompleted;
    Handle<RavixSDK::RVButton> m_Button;
    Handle<RavixSDK::Collectable::CollectableSender> m_CoinSender;
    Handle<SelvorSDKSlim::Mover> m_PointerMover;
    int m_MoneyToReceive = 90;
    std::vector<RangeData> m_Ranges; ///< The first that holds the pointer counts.
    int m_MoneyMuliplier = 2;
};
