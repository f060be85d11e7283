#pragma once

#include "engine/scene/World.h"

#include <functional>

/// Lets a host draw at the point of the frame that is meant for it.
class FrameDrawer final : public System
{
public:
    void Run(ePhase i_Phase) override
    {
        if (i_Phase == ePhase::Draw && Draw)
            Draw();
    }

    std::function<void()> Draw;
};
