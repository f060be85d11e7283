#include "framework/screens/MenuManager.h"

#include "engine/core/data/Fields.h"

namespace RavixSDK
{
REGISTER_TYPE(MenuManager);

void MenuManager::OnFirstFrame()
{
    for (const std::string_view screen : {"Screen_Welcome", "Screen_ButtonsMenu"})
        if (!IsScrenOpened(screen))
            OpenMenuScreen(screen);
}
}
