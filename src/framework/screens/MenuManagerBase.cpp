#include "framework/screens/MenuManagerBase.h"

#include "engine/core/data/Fields.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/screens/MenuScreenRefs.h"

using namespace RavixSDK;

REGISTER_TYPE(MenuManagerBase);

void MenuManagerBase::OnEnabled()
{
    GameManagerBase::OnGameReset.Subscribe(this, &MenuManagerBase::OnCoreLoopReset);
}

void MenuManagerBase::OnDisabled()
{
    GameManagerBase::OnGameReset.Unsubscribe(this, &MenuManagerBase::OnCoreLoopReset);
}

void MenuManagerBase::OpenMenuScreen(std::string_view i_MenuScreen)
{
    if (TMenuScreen* screen = findTo("open", i_MenuScreen))
        screen->Open();
}

void MenuManagerBase::OpenMenuScreen(std::string_view i_MenuScreen, bool i_Animate)
{
    if (TMenuScreen* screen = findTo("open", i_MenuScreen))
        screen->Open(i_Animate);
}

void MenuManagerBase::CloseMenuScreen(std::string_view i_MenuScreen)
{
    if (TMenuScreen* screen = findTo("close", i_MenuScreen))
        screen->Close();
}

void MenuManagerBase::CloseMenuScreen(std::string_view i_MenuScreen, bool i_Animate)
{
    if (TMenuScreen* screen = findTo("close", i_MenuScreen))
        screen->Close(i_Animate);
}

void MenuManagerBase::CloseAll()
{
    forEachScreen(&TMenuScreen::Close);
}

bool MenuManagerBase::IsScrenOpened(std::string_view i_MenuScreen) const
{
    const TMenuScreen* screen = find(i_MenuScreen);
    return screen && std::ranges::count(OpenedScreens, screen->Name()) > 0;
}

bool MenuManagerBase::IsScreenOpening(std::string_view i_MenuScreen) const
{
    const TMenuScreen* screen = find(i_MenuScreen);
    return screen && screen->IsOpening();
}

void MenuManagerBase::OnCoreLoopReset()
{
    OpenedScreens.clear();
    forEachScreen(&TMenuScreen::Reset);
}

void MenuManagerBase::OnMenu_ScreenOpenEnd(TMenuScreen& i_Screen)
{
    OpenedScreens.push_back(i_Screen.Name());
}

void MenuManagerBase::OnMenu_ScreenCloseEnd(TMenuScreen& i_Screen)
{
    if (const auto listed = std::ranges::find(OpenedScreens, i_Screen.Name()); listed != OpenedScreens.end())
        OpenedScreens.erase(listed);
}

TMenuScreen* MenuManagerBase::find(std::string_view i_Name) const
{
    if (MenuScreenRefs)
        for (const auto& [name, screen] : MenuScreenRefs->MenuScreenList)
            if (name == i_Name)
                return screen;
    return nullptr;
}

TMenuScreen* MenuManagerBase::findTo(std::string_view i_Verb, std::string_view i_Name) const
{
    TMenuScreen* screen = find(i_Name);
    if (!screen)
        Log::Error("Can't {} {} Menu. Null Ref.", i_Verb, i_Name);
    return screen;
}

void MenuManagerBase::forEachScreen(void (TMenuScreen::*i_Operation)())
{
    if (MenuScreenRefs)
        for (const auto& [name, screen] : MenuScreenRefs->MenuScreenList)
            if (screen)
                (screen.Get()->*i_Operation)();
}
