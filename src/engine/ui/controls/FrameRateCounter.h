#pragma once

#include "engine/scene/Component.h"

/// Writes the frames a second, averaged over each half second, into the text beside it.
class FrameRateCounter : public Component
{
public:
    void OnFrame() override;

private:
    int m_Frames = 0;
    float m_Seconds = 0.0f;
};
