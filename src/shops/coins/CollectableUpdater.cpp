/*
 * Keeps a counter's number in step with the global balance while it is enabled, and answers each
 * change of its own type with a burst of icons and, where one is set, a sound. The balance raises
 * OnCollectableAmountChanged; the handler writes the new total first and then starts receive, a
 * coroutine that spaces the icons out. Those icons are only for show, since a received icon
 * credits nothing.
 */
#include "shops/coins/CollectableUpdater.h"

#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransform.h"
#include "loadout/coins/CollectableManager.h"
#include "shops/coins/CollectableUI.h"

REGISTER_TYPE(CollectableUpdater);

void CollectableUpdater::Describe(Fields<CollectableUpdater>& i_Fields)
{
    i_Fields.Base<CollectableContainer>()
        .Add("m_CollectableType", &CollectableUpdater::m_CollectableType)
        .Add("m_RecieveType", &CollectableUpdater::m_RecieveType)
        .Add("m_IsOverrideAnimData", &CollectableUpdater::m_IsOverrideAnimData)
        .Add("m_OverrideAnimData", &CollectableUpdater::m_OverrideAnimData)
        .Add("m_ChangeSound", &CollectableUpdater::m_ChangeSound)
        .Add("m_ChangeAudio", &CollectableUpdater::m_ChangeAudio);
}

void CollectableUpdater::OnEnabled()
{
    CollectableManager::OnCollectableAmountChanged.Subscribe(this, &CollectableUpdater::onCollectableValueChanged);
    // Changes made while the counter was disabled went unheard, so the balance is read afresh,
    // without a punch.
    SetCollectableValue(CollectableManager::Instance()->GetCollectable(m_CollectableType), false);
}

void CollectableUpdater::OnDisabled()
{
    CollectableManager::OnCollectableAmountChanged.Unsubscribe(this, &CollectableUpdater::onCollectableValueChanged);
}

void CollectableUpdater::onCollectableValueChanged(eCollectableType i_Type, int i_EarnAmount, int i_ResultAmount)
{
    if (i_Type != m_CollectableType)
        return;
    const AnimationData::ReceiveAnimData entry = AnimationData::EntryFor(m_RecieveType);
    SetCollectableValue(i_ResultAmount, entry.IsPunchIconScale);
    if (m_ChangeSound)
        SoundManager::Instance()->UI.Play(m_ChangeSound, m_ChangeAudio);

    const int amount = entry.ShownPartOf(i_EarnAmount);
    const AnimationData::ReceiveAnimData& bursts = m_IsOverrideAnimData ? m_OverrideAnimData : entry;
    // A new change cuts short a burst that is still being spawned; icons already out finish on
    // their own.
    m_ReceiveRoutine.Stop();
    m_ReceiveRoutine =
        StartRoutine(receive(amount > 0 ? bursts.IncreaseAnimMode : bursts.DecreaseAnimMode, std::abs(amount)));
}

// The settings are taken by value, because the coroutine can outlive the handler whose local entry
// they may come from. MoveTarget is asked again on each pass, since it may be gone after a wait.
Routine CollectableUpdater::receive(AnimationData::ReceiveAnimData::BurstAnimData i_Settings, int i_Amount)
{
    const int count = i_Settings.CountFor(i_Amount);
    for (int i = 0; i < count && MoveTarget(); ++i)
    {
        if (CollectableUI* icon = CollectableUI::Spawn(*MoveTarget(), *MoveTarget(), m_CollectableType))
            icon->Receive(i_Settings);
        if (const float delay = i_Settings.DelayAfter(i, count); delay > 0.0f)
            co_await WaitSeconds(delay);
    }
}
