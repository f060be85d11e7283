#pragma once

#include "engine/core/TypeName.h"
#include "framework/screens/TMenuScreen.h"
#include "framework/services/Singleton.h"

class MenuScreenRefs;

/// Opens and closes screens by their class name, and knows which are open. An unknown name is an error.
class MenuManagerBase : public RavixSDK::Singleton<MenuManagerBase>
{
public:
    static constexpr ExecutionOrderAttribute ExecutionOrder{eExecutionOrder::MenuManager};

    void OpenMenuScreen(std::string_view i_MenuScreen);
    void OpenMenuScreen(std::string_view i_MenuScreen, bool i_Animate);
    void CloseMenuScreen(std::string_view i_MenuScreen);
    void CloseMenuScreen(std::string_view i_MenuScreen, bool i_Animate);
    void CloseAll();

    /// From the end of the opening fade to the end of the closing one.
    bool IsScrenOpened(std::string_view i_MenuScreen) const;

    /// During the opening fade.
    bool IsScreenOpening(std::string_view i_MenuScreen) const;

    template <class T>
    T* GetMenuScreen() const
    {
        return dynamic_cast<T*>(find(ShortTypeName(typeid(T))));
    }

    virtual void OnCoreLoopReset();
    virtual void OnMenu_ScreenOpenStart(RavixSDK::TMenuScreen& /*i_Screen*/) {}
    virtual void OnMenu_ScreenOpenEnd(RavixSDK::TMenuScreen& i_Screen);
    virtual void OnMenu_ScreenCloseStart(RavixSDK::TMenuScreen& /*i_Screen*/) {}
    virtual void OnMenu_ScreenCloseEnd(RavixSDK::TMenuScreen& i_Screen);

    void OnEnabled() override;
    void OnDisabled() override;

    Handle<::MenuScreenRefs> MenuScreenRefs;
    std::vector<std::string> OpenedScreens; ///< Object names; a screen that was opened twice is listed twice.

private:
    RavixSDK::TMenuScreen* find(std::string_view i_Name) const;
    RavixSDK::TMenuScreen* findTo(std::string_view i_Verb, std::string_view i_Name) const;
    void forEachScreen(void (RavixSDK::TMenuScreen::*i_Operation)());
};
