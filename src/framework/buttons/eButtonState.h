/*
 * Names the states that decide whether a button takes pointer events.
 */
#pragma once

namespace RavixSDK
{
enum class eButtonState
{
    Normal,
    Disabled
};
}
