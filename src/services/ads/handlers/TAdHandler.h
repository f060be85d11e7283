#pragma once

#include "engine/scene/Component.h"

namespace RavixSDK
{
/// The game's rules for one ad format. The ads manager drives it; its wrapper is on the same object.
class TAdHandler : public Component
{
public:
    virtual void EnableHandler() {}
    virtual void DisableHandler() {}
    /// When the ad service is ready.
    virtual void Initialize() { IsInit = true; }
    /// Every frame from the ad service's start, which is before it is ready.
    virtual void OnUpdate() {}

    bool IsInit = false;
};
}
