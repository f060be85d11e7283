#pragma once

#include "framework/screens/MenuManagerBase.h"

namespace RavixSDK
{
/// The game's screen service, which opens the main menu.
class MenuManager : public MenuManagerBase
{
public:
    void OnFirstFrame() override;
};
}
