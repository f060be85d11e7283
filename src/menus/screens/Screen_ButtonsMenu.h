#pragma once

#include "framework/screens/TMenuScreen.h"

/// The main menu's bottom bar.
class Screen_ButtonsMenu : public RavixSDK::TMenuScreen
{
};
