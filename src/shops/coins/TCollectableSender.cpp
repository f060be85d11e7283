/*
 * Completes a flight order with its counter and its landing haptics, and hands it to the
 * presenter, which keeps the flight. The cool-down flag belongs to the sender, so all flights of
 * one sender share it.
 */
#include "shops/coins/TCollectableSender.h"

#include "audio/HapticManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/GameConfig.h"
#include "shops/coins/CollectablePresenter.h"
#include "shops/coins/CollectableUpdater.h"

namespace RavixSDK::Collectable
{
void TCollectableSender::Describe(Fields<TCollectableSender>& i_Fields)
{
    i_Fields.Add("m_RectTransform", &TCollectableSender::m_RectTransform);
}

void TCollectableSender::SetRefs()
{
    m_RectTransform = RectTransform::Of(*this);
}

void TCollectableSender::launch(CollectableFlight::Order i_Order, const CollectableUpdater* i_Counter)
{
    // In this namespace the name means the presenter, not the global balance. Without a presenter
    // the order is dropped whole.
    CollectableManager* presenter = CollectableManager::Instance();
    if (!presenter)
        return;
    if (const CollectableUpdater* counter = i_Counter ? i_Counter : presenter->DefaultCollectableTarget(i_Order.Type))
        i_Order.Target = counter->MoveTarget();
    i_Order.OnLanded = {this, &TCollectableSender::playHaptic};
    presenter->Launch(std::move(i_Order));
}

void TCollectableSender::playHaptic(bool i_IsLast)
{
    const AnimationData* data = GameConfig::Instance()->HUD.AnimationData;
    // The exchange starts the cool-down in the same step that tests it, and is reached only when
    // haptics are on. At a cool-down of 0.1, landings at 0, 0.05 and 0.12 play the first and the
    // third.
    if (!data || !data->Haptics.IsPlayHapticOnReceive || std::exchange(m_IsHapticsCoolDown, true))
        return;
    HapticManager::Instance()->Haptic(i_IsLast ? data->Haptics.CompleteHaptics : data->Haptics.ReceivedHaptics);
    CallLater(data->Haptics.HapticCoolDown, &TCollectableSender::resetHapticsCoolDown);
}
}
