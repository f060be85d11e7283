#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/settings/CollectableData.h"
#include "shops/coins/settings/ReceiveAnimData.h"
#include "shops/coins/settings/SendAnimData.h"

class Image;
class RectTransform;

/// One pooled coin icon. It either carries coins to a counter or bursts out of one, and then goes back to its pool.
class CollectableUI : public Component
{
public:
    static void Describe(Fields<CollectableUI>& i_Fields);

    /// An icon under the parent that lies over the origin; null when the pool is not running.
    static CollectableUI* Spawn(RectTransform& i_Parent, const RectTransform& i_Origin, eCollectableType i_Type);

    virtual eCollectableType CollectableType() const { return m_CollectableType; }
    int Value() const { return m_Value; }
    void SetValue(int i_Value) { m_Value = i_Value; }

    void Initialize(const RectTransform& i_Origin, eCollectableType i_Type);
    /// Flies to the target, adds its value to the balance there, and then calls back.
    void Send(const RectTransform& i_Target, const RavixSDK::Collectable::SendAnimData& i_Settings,
              Callback<CollectableUI&> i_OnLanded);
    void Receive(const RavixSDK::Collectable::ReceiveAnimData::BurstAnimData& i_Settings);
    /// Goes back to the pool at once, and credits nothing.
    void Recall();

    void SetRefs() override;

protected:
    virtual void OnSendComplete();
    virtual void OnRecieveComplete() { Recall(); }

private:
    void restartSequence(void (CollectableUI::*i_OnComplete)());
    void appendSend(const RectTransform& i_Target, const RavixSDK::Collectable::LinearMotion& i_Motion);
    void appendSend(const RectTransform& i_Target, const RavixSDK::Collectable::BurstMotion& i_Motion);
    void appendFinalMove(const RectTransform& i_Target, const SelvorSDKSlim::Animation::TweenData& i_Timing);
    Tween moveBy(const Vector2& i_Offset, float i_Seconds, eEase i_Ease) const;
    Tween sizeTo(float i_Side, float i_Seconds, eEase i_Ease) const;

    Handle<RectTransform> m_RectTransform;
    Handle<Image> m_Image;
    eCollectableType m_CollectableType = eCollectableType::Coin;
    int m_Value = 0;
    Callback<CollectableUI&> m_MoveCompleteCallback;
    TweenSequence m_AnimSequence;
};
