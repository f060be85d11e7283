#pragma once

#include "shops/coins/AnimationData.h"
#include "shops/coins/TCollectableSender.h"

namespace RavixSDK::Collectable
{
/// Flies amounts from any point of the screen. Its rectangle is anchored at the bottom left of the HUD's canvas.
class UniversalCollectableSender : public TCollectableSender
{
public:
    /// The position is in pixels.
    void Send(eCollectableType i_Type, int i_Amount, eCollectableSendAnimType i_AnimType,
              const Vector2& i_ScreenPosition, Callback<> i_OnComplete = {});
};
}
