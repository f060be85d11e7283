#pragma once

#include "engine/scene/Component.h"

/// Has every `IDebugDrawable` of the scene draw its aids, while debug mode is on and nothing is being recorded.
class DebugDrawer : public Component
{
public:
    /// After everything has moved.
    static constexpr int ExecutionOrder = 10000;

    void OnLateFrame() override;
};
