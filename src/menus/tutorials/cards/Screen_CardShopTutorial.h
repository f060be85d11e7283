#pragma once

#include "menus/tutorials/shops/ShopTutorialScreen.h"

namespace Ravix::Game::Tutorials::CardShopTutorials
{
/// Leads from the bar to a card, its video and a slot of the deck, and home again.
class Screen_CardShopTutorial : public ShopTutorialScreen
{
public:
    void OnEnabled() override;

protected:
    ShopTutorial* tutorial() const override;

private:
    void onDeckUpdate();
};
}
