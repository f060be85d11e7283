#pragma once

#include "menus/tutorials/TTutorial.h"

namespace Ravix::Game::Tutorials
{
/// Points at the first stage tile at level 2, once the card tutorial is over. It must come after that one.
class StageSelectTutorial : public TTutorial
{
public:
    static bool IsTutorialLevel();

    void OnActivate() override;
    void OnDeactivate() override;
    void OnTransitionHideComplete(Managers::eTransitionType i_Type) override;

private:
    void validateTutorial();
    void onCardShopClose() { validateTutorial(); }
};
}
