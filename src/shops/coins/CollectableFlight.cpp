/*
 * Splits an amount among icons, launches them one after another and keeps the promised balance in
 * step as they land. Launch, the landing callback and Settle share the sent and received totals.
 * The last landing or an early stop leads to Settle, which pays the remainder.
 */
#include "shops/coins/CollectableFlight.h"

#include "engine/ui/RectTransform.h"
#include "loadout/coins/CollectableManager.h"
#include "shops/coins/CollectableUI.h"

namespace RavixSDK::Collectable
{
Routine CollectableFlight::Launch()
{
    // With an amount of 100 of which 30 is already promised, 70 is added. This is the global
    // CollectableManager, not the one in this namespace.
    if (auto* balance = ::CollectableManager::Instance())
        balance->AddPromised(m_Order.Type, m_Order.Amount - m_Order.Promised);
    const SendAnimData::BaseAnimData& stream = m_Order.Settings.Chosen();
    const int count = stream.IconCount(m_Order.Amount);
    // Set to the full count before any launch, so an early icon that lands before the next one
    // leaves is not taken for the last.
    m_IconsToLand = count;
    if (count <= 0)
        Settle();

    for (int i = 0; i < count && !m_IsOver; ++i)
    {
        RectTransform* target = m_Order.Target;
        CollectableUI* icon =
            target && m_Order.Start ? CollectableUI::Spawn(*target, *m_Order.Start, m_Order.Type) : nullptr;
        if (!icon)
            co_return Settle();

        // The last icon carries the rounding remainder: 100 over 3 icons goes out as 33, 33 and
        // 34.
        icon->SetValue(i == count - 1 ? m_Order.Amount - m_SentCollectableAmount : m_Order.Amount / count);
        icon->Send(*target, m_Order.Settings, {this, &CollectableFlight::collectableMoveComplete});
        m_Icons.emplace_back(icon);
        m_SentCollectableAmount += icon->Value();
        m_Order.OnLaunched(m_Order.Amount - m_SentCollectableAmount);

        if (const float delay = stream.DelayAfter(i, count); delay > 0.0f)
            co_await WaitSeconds(delay);
    }
}

void CollectableFlight::Settle()
{
    // The flag is set before any callback runs, so a second call, even from within OnComplete,
    // does not pay again.
    if (std::exchange(m_IsOver, true))
        return;
    for (CollectableUI* icon : std::exchange(m_Icons, {}))
        if (icon)
            icon->Recall();

    // If 66 of 100 has landed, this pays the other 34. After a full landing it pays 0.
    if (auto* balance = ::CollectableManager::Instance())
        balance->PayPromised(m_Order.Type, m_Order.Amount - m_ReceivedCollectableAmount);
    m_Order.OnComplete();
}

void CollectableFlight::collectableMoveComplete(CollectableUI& i_Icon)
{
    std::erase(m_Icons, &i_Icon);
    m_ReceivedCollectableAmount += i_Icon.Value();
    // The icon has just added its value to the balance.
    if (auto* balance = ::CollectableManager::Instance())
        balance->AddPromised(m_Order.Type, -i_Icon.Value());
    const bool isLast = --m_IconsToLand == 0;
    m_Order.OnLanded(isLast);
    if (isLast)
        Settle();
}
}
