/*
 * Counts frames and sums their time until half a second is full, writes the quotient and starts
 * again: 30 frames in 0.5 s give "60 FPS".
 */
#include "engine/ui/controls/FrameRateCounter.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/Text.h"

namespace
{
constexpr float SampleSeconds = 0.5f;
}

REGISTER_TYPE(FrameRateCounter);

void FrameRateCounter::OnFrame()
{
    ++m_Frames;
    m_Seconds += Time::UnscaledDelta();
    if (m_Seconds < SampleSeconds)
        return;
    if (Text* label = GetComponent<Text>())
        label->SetText(fmt::format("{:.0f} FPS", static_cast<float>(m_Frames) / m_Seconds));
    m_Frames = 0;
    m_Seconds = 0.0f;
}
