#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/services/ExecutionOrder.h"

namespace RavixSDK
{
class TMenuScreen;
}

/// The registry of screens, on their common parent.
class MenuScreenRefs : public Component
{
public:
    static constexpr ExecutionOrderAttribute ExecutionOrder{eExecutionOrder::MenuScreenRef};

    static void Describe(Fields<MenuScreenRefs>& i_Fields);

    /// A name that is taken is an error, and stays with its first screen.
    void AddScreen(const std::string& i_Name, RavixSDK::TMenuScreen& i_MenuScreenBase);

    void OnCreated() override;
    void OnEditorValidate() override { reloadScreensList(); }

    std::vector<Handle<RavixSDK::TMenuScreen>> Screens; ///< One for each direct child; empty where that is no screen.
    OrderedMap<std::string, Handle<RavixSDK::TMenuScreen>> MenuScreenList; ///< By class name.

private:
    void reloadScreensList();
};
