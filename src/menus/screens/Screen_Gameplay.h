#pragma once

#include "framework/screens/TMenuScreen.h"

/// The controls and meters of a fight.
class Screen_Gameplay : public RavixSDK::TMenuScreen
{
};
