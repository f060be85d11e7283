#pragma once

#include "framework/screens/TMenuScreen.h"

/// The main menu's page.
class Screen_Welcome : public RavixSDK::TMenuScreen
{
};
