#pragma once

#include <string>

/// Tells an editing tool to draw a field as a toggle. It has no effect in play.
struct RavixToggleAttribute
{
    explicit RavixToggleAttribute(float i_ExtraWidth) : ExtraWidth(i_ExtraWidth) {}
    explicit RavixToggleAttribute(std::string i_ToggleTitle) : title(std::move(i_ToggleTitle)) {}

    std::string title;
    float ExtraWidth = 0.0f;
};
