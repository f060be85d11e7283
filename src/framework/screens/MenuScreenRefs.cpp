#include "framework/screens/MenuScreenRefs.h"

#include "engine/core/data/Fields.h"
#include "framework/screens/MenuManagerBase.h"
#include "framework/screens/TMenuScreen.h"

using namespace RavixSDK;

REGISTER_TYPE(MenuScreenRefs);

void MenuScreenRefs::Describe(Fields<MenuScreenRefs>& i_Fields)
{
    i_Fields.Add("Screens", &MenuScreenRefs::Screens);
}

void MenuScreenRefs::OnCreated()
{
    MenuManagerBase::Instance()->MenuScreenRefs = this;
    for (TMenuScreen* screen : Screens)
    {
        if (!screen)
            continue;
        AddScreen(screen->ClassInfo().Name, *screen);
        if (screen->GetSceneObject()->IsActiveSelf())
            Log::Info("{} Screen is Opened. Is This Correct?", screen->Name());
    }
}

void MenuScreenRefs::AddScreen(const std::string& i_Name, TMenuScreen& i_MenuScreenBase)
{
    if (MenuScreenList.Contains(i_Name))
        Log::Error("Menu Screen Already In The Game. Please Remove Duplicates. Menu Name - '{}' ({})",
                   i_MenuScreenBase.Name(), i_Name);
    else
        MenuScreenList.Set(i_Name, &i_MenuScreenBase);
}

void MenuScreenRefs::reloadScreensList()
{
    Screens.clear();
    for (const SceneObject* child : GetSceneObject()->Children())
        Screens.emplace_back(child->GetComponent<TMenuScreen>());
}
