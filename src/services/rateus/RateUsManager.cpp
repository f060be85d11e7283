/*
 * Decides when the rate-us screen opens. Loading or completing a level leads to tryOffer, which
 * compares the occasion and the current level with m_RateUsData and with flags kept in Store. A
 * level that passes is added to a stored string before the screen opens, so what has been offered
 * is remembered through Store and not in a field.
 */
#include "services/rateus/RateUsManager.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Store.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/screens/MenuManagerBase.h"
#include "framework/storage/StorageManager.h"

namespace RavixSDK
{
REGISTER_TYPE(RateUsManager);

constexpr std::string_view EnabledKey = "IsRateUsEnabled";
constexpr std::string_view ViewableKey = "IsRateUsViewable";
constexpr std::string_view UsedLevelsKey = "UsedLevels";

void RateUsData::Describe(Fields<RateUsData>& i_Fields)
{
    i_Fields.Add("m_RateUsLevels", &RateUsData::m_RateUsLevels).Add("m_DeliveryType", &RateUsData::m_DeliveryType);
}

bool RateUsData::ContainsLevel(int i_Level) const
{
    return std::ranges::count(m_RateUsLevels, i_Level) > 0;
}

void RateUsManager::Describe(Fields<RateUsManager>& i_Fields)
{
    i_Fields.Base<SingletonBase>().Add("m_RateUsData", &RateUsManager::m_RateUsData);
}

bool RateUsManager::IsRateUsEnabled() const
{
    // A key that was never written reads as 1, so the prompt is enabled until something stores 0.
    return Store::GetInt(EnabledKey, 1) == 1;
}

void RateUsManager::SetIsRateUsEnabled(bool i_IsEnabled)
{
    Store::SetInt(EnabledKey, i_IsEnabled);
}

bool RateUsManager::IsRateUsViewable() const
{
    return Store::GetInt(ViewableKey, 1) == 1;
}

void RateUsManager::SetIsRateUsViewable(bool i_IsViewable)
{
    Store::SetInt(ViewableKey, i_IsViewable);
}

std::string RateUsManager::UsedLevels() const
{
    return Store::GetString(UsedLevelsKey);
}

void RateUsManager::OnEnabled()
{
    GameManagerBase::OnLevelLoaded.Subscribe(this, &RateUsManager::onLevelLoaded);
    GameManagerBase::OnLevelCompleted.Subscribe(this, &RateUsManager::onLevelCompleted);
}

void RateUsManager::OnDisabled()
{
    GameManagerBase::OnLevelLoaded.Unsubscribe(this, &RateUsManager::onLevelLoaded);
    GameManagerBase::OnLevelCompleted.Unsubscribe(this, &RateUsManager::onLevelCompleted);
}

void RateUsManager::tryOffer(eRateUsDeliverType i_Occasion)
{
    const int level = StorageManager::Instance()->CurrentLevel();
    // Both level events arrive here, and the occasion check lets through just the configured one.
    // By default that is LevelComplete, so loading level 8 stops here while completing it goes on.
    if (!IsRateUsEnabled() || i_Occasion != m_RateUsData.DeliverType() || !IsRateUsViewable() ||
        !m_RateUsData.ContainsLevel(level))
        return;
    // The underscores on both sides keep one level from matching inside another: "_5_" isn't found
    // in "_15_", though a bare "5" would be.
    const std::string token = fmt::format("_{}_", level);
    if (UsedLevels().find(token) != std::string::npos)
        return;
    Store::SetString(UsedLevelsKey, UsedLevels() + token);
    MenuManagerBase::Instance()->OpenMenuScreen("Screen_RateUs");
}
}
