#pragma once

#include "engine/core/Enum.h"
#include "framework/services/Singleton.h"

namespace RavixSDK
{
BOOST_DEFINE_ENUM_CLASS(eRateUsDeliverType, LevelComplete, LevelLoad)

/// When the prompt is offered.
class RateUsData
{
public:
    static void Describe(Fields<RateUsData>& i_Fields);

    eRateUsDeliverType DeliverType() const { return m_DeliveryType; }
    bool ContainsLevel(int i_Level) const;

private:
    std::vector<int> m_RateUsLevels{3, 8, 15, 25};
    eRateUsDeliverType m_DeliveryType = eRateUsDeliverType::LevelComplete;
};

/// Offers the rate-us prompt once on each of a few levels, until the player answers yes or no.
class RateUsManager : public Singleton<RateUsManager>
{
public:
    static void Describe(Fields<RateUsManager>& i_Fields);

    bool IsRateUsEnabled() const;
    void SetIsRateUsEnabled(bool i_IsEnabled);
    bool IsRateUsViewable() const;
    void SetIsRateUsViewable(bool i_IsViewable);
    void DisableViewable() { SetIsRateUsViewable(false); }
    /// One "_3_" for each level that has offered it.
    std::string UsedLevels() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onLevelLoaded() { tryOffer(eRateUsDeliverType::LevelLoad); }
    void onLevelCompleted() { tryOffer(eRateUsDeliverType::LevelComplete); }
    void tryOffer(eRateUsDeliverType i_Occasion);

    RateUsData m_RateUsData;
};
}
