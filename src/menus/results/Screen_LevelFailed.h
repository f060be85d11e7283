#pragma once

#include "menus/results/TPayoutScreen.h"

/// The result of a fight that was lost.
class Screen_LevelFailed : public TPayoutScreen
{
protected:
    int consolation() override;
};
