#pragma once

#include "engine/core/Event.h"
#include "shops/cards/CardDisplay.h"
#include "shops/info/TItemInfoScreen.h"

namespace Ravix::Game::Shops::FightCards
{
/// Shows the card that was selected when the screen opened.
class Screen_CardInfo : public TItemInfoScreen
{
public:
    /// At the end of the opening fade.
    static inline StaticEvent<> OnScreenOpened;

    static void Describe(Fields<Screen_CardInfo>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    void OnScreenOpenEnd() override;

private:
    void onCardUnlocked(FightCardItemData*) { updateVisuals(); }
    void updateVisuals();

    Handle<SceneObject> m_InDeck;
    std::vector<Handle<Helpers::RaritySelector>> m_RaritySelector;
    Handle<Helpers::CardTypeSelector> m_TypeSelector;
    Handle<Text> m_Title;
    Handle<Text> m_Energy;
    Handle<Text> m_Damage;
    FightCardItemData* m_ItemData = nullptr;
};
}
