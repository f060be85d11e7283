#pragma once

#include "engine/scene/Component.h"

namespace SelvorSDKSlim::Collectable
{
/// Keeps its object turned as the main camera is.
class FaceCamera : public Component
{
public:
    void OnEnabled() override { face(); }
    void OnFixedStep() override { face(); }
    /// A parent may have turned since the last fixed step.
    void OnLateFrame() override { face(); }

private:
    void face();
};
}
