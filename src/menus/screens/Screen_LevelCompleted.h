#pragma once

#include "framework/screens/TMenuScreen.h"

/// The result of a fight that was won.
class Screen_LevelCompleted : public RavixSDK::TMenuScreen
{
};
