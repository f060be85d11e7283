#pragma once

#include "audio/data/AudioDataSoundUI.h"
#include "framework/settings/CollectableData.h"
#include "shops/coins/AnimationData.h"
#include "shops/coins/CollectableContainer.h"

class AudioClip;

/// A counter that follows the balance, and bursts a few icons out of itself at each change.
class CollectableUpdater : public CollectableContainer
{
public:
    static void Describe(Fields<CollectableUpdater>& i_Fields);

    eCollectableType CollectableType() const { return m_CollectableType; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onCollectableValueChanged(eCollectableType i_Type, int i_EarnAmount, int i_ResultAmount);
    Routine receive(AnimationData::ReceiveAnimData::BurstAnimData i_Settings, int i_Amount);

    eCollectableType m_CollectableType = eCollectableType::Coin;
    eCollectableRecieveAnimType m_RecieveType = eCollectableRecieveAnimType::Default;
    bool m_IsOverrideAnimData = false;
    AnimationData::ReceiveAnimData m_OverrideAnimData; ///< Only its bursts count.
    Handle<AudioClip> m_ChangeSound;
    Ravix::Audio::AudioDataSoundUI m_ChangeAudio;
    Routine m_ReceiveRoutine;
};
