#pragma once

#include "engine/scene/Component.h"
#include "shops/coins/AmountFormat.h"

class RectTransform;

namespace SelvorSDKSlim
{
class Scaler;
}

/// A coin counter: an amount, an icon that can pop, and the point that coins fly to.
class CollectableContainer : public Component
{
public:
    static void Describe(Fields<CollectableContainer>& i_Fields);

    RectTransform* MoveTarget() const { return m_MoveTarget; }
    virtual void SetCollectableValue(int i_Value, bool i_Pop);

    void SetRefs() override;

private:
    void popAnim();

    Handle<Text> m_CollectableText;
    Handle<RectTransform> m_CollectableIcon;
    Handle<RectTransform> m_MoveTarget;
    Handle<SelvorSDKSlim::Scaler> m_TextScaler;
    Handle<SelvorSDKSlim::Scaler> m_IconScaler;
    bool m_IsUseTextFormat = false;
    bool m_IsHideBigNumber = true;
    RavixSDK::Collectable::AmountFormat m_TextFormat;
};
