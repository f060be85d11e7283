#pragma once

#include "framework/screens/TMenuScreen.h"

/// The result of a fight that was lost.
class Screen_LevelFailed : public RavixSDK::TMenuScreen
{
};
