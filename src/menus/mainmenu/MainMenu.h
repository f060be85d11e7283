/*
 * Declares a component that toggles one root object in answer to two game events.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/events/EventManager.h"

namespace Ravix::Game::Helpers
{
/// Shows the main menu's scenery between fights.
class MainMenu : public Component
{
public:
    static void Describe(Fields<MainMenu>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onGameReset();
    void onTransitionHideComplete(Managers::eTransitionType i_Type);

    // Toggled in place of the component's own object, which has to stay enabled to hear the next
    // reset.
    Handle<SceneObject> m_Root;
};
}
