#pragma once

#include "shops/coins/AmountFormat.h"
#include "shops/coins/AnimationData.h"
#include "shops/coins/TCollectableSender.h"

namespace RavixSDK::Collectable
{
/// Shows an amount on a screen, and flies it from its icon to a counter.
class CollectableSender : public TCollectableSender
{
public:
    static void Describe(Fields<CollectableSender>& i_Fields);

    virtual eCollectableType CollectableType() const { return m_CollectableType; }

    void Set(int i_Amount);
    /// Calls back when all of the amount has been credited. Of the amount, `i_Promised` is what the balance holds as
    /// promised already: the flight takes that over.
    void Send(Callback<> i_OnComplete = {}, int i_Promised = 0)
    {
        Send(m_CollectableIcon, std::move(i_OnComplete), i_Promised);
    }
    void Send(RectTransform* i_Start, Callback<> i_OnComplete, int i_Promised = 0);

    void SetRefs() override;

private:
    void show(int i_Amount);
    void sendTest();

    Handle<Text> m_CollectableText;
    Handle<RectTransform> m_CollectableIcon;
    eCollectableType m_CollectableType = eCollectableType::Coin;
    eCollectableSendAnimType m_AnimType = eCollectableSendAnimType::Default;
    bool m_IsOverrideTarget = false;
    Handle<CollectableUpdater> m_OverrideTarget;
    bool m_IsOverrideAnimData = false;
    AnimationData::SendAnimData m_OverrideAnimData;
    bool m_IsDecreaseSendAmount = false; ///< The text counts down as the icons leave.
    bool m_IsUseTextFormat = false;
    bool m_isHideBigNumbers = true;
    int m_CollectableAmount = 0;
    AmountFormat m_TextFormat;
};
}
