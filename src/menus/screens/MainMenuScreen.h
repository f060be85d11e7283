#pragma once

#include "framework/events/EventManager.h"
#include "framework/screens/TMenuScreen.h"

/// A screen of the main menu: it closes once the transition to a fight has covered it.
class MainMenuScreen : public RavixSDK::TMenuScreen
{
public:
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    /// Until then the menu offers nothing but the play button.
    static bool IsFirstFightWon();

private:
    void onTransitionHideComplete(Ravix::Game::Managers::eTransitionType i_Type);
};
