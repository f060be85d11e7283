/*
 * Declares a component that shows one card's icon, damage, rarity and type, and follows deck
 * updates while it is enabled.
 */
#pragma once

#include "engine/scene/Component.h"
#include "shops/cards/CardDisplay.h"

class Image;

namespace Ravix::Game::Shops::Decks
{
/// Shows the card that is waiting for a slot.
class SelectionPreview : public Component
{
public:
    static void Describe(Fields<SelectionPreview>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Handles deck updates and also makes the first drawing.
    void refresh();

    Handle<SceneObject> m_Root;
    Handle<Image> m_Icon;
    Handle<Text> m_Damage;
    // All of them get the same card's rarity.
    std::vector<Handle<Helpers::RaritySelector>> m_RaritySelectors;
    Handle<Helpers::CardTypeSelector> m_TypeSelector;
};
}
