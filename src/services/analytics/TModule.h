#pragma once

#include "engine/scene/Component.h"

namespace RavixSDK
{
/// Wraps one analytics service. The analytics manager drives it, in place of the engine's hooks.
class TModule : public Component
{
public:
    virtual void OnServiceAwake() {}
    /// When the consent flow has finished.
    virtual void OnServiceStart() {}
    virtual void OnServiceEnable() {}
    virtual void OnServiceDisable() {}
    virtual void OnServiceApplicationPause(bool /*i_IsPaused*/) {}
};
}
