#pragma once

#include "framework/services/Singleton.h"
#include "loadout/catalogues/ShopEditor.h"

namespace Ravix::Game::Shops::Decks
{
/// The deck screen either shows the deck, or asks which slot takes the selected card.
BOOST_DEFINE_ENUM_CLASS(eDeckState, Idle, Selection)

/// Owns the slots whose cards make up the player's combo, and their screen.
class DeckManager : public RavixSDK::Singleton<DeckManager>
{
public:
    using ShopEvent = StaticEvent<>;

    static inline ShopEvent OnDeckOpen;
    static inline ShopEvent OnDeckClose;
    /// A slot got a new card.
    static inline ShopEvent OnDeckUpdate;

    static void Describe(Fields<DeckManager>& i_Fields);
    static DeckShop* ShopData() { return ShopEditor::Get().DeckShop; }

    void OnFirstFrame() override { initialize(); }

    const DeckShop::ItemList& GetDecks() const { return ShopData()->Decks(); }
    bool IsFightCardInDeck(std::string_view i_Name) const;
    bool IsShopOpen() const;

    eDeckState State() const { return m_State; }
    void SetState(eDeckState i_State) { m_State = i_State; }

    void OpenDeck(eDeckState i_State);
    void CloseDeck();
    void UpdateDeck();
    /// Puts the card shop's selected card into the slot, whatever their types.
    void SaveDeck(DeckItemData* i_DeckItem);

private:
    void initialize();

    /// They fill a deck that holds no card.
    std::vector<std::string> m_InitialCards{"Punch_ST_001", "Punch_ST_002", "Punch_ST_006", "Punch_TD_001"};
    eDeckState m_State = eDeckState::Idle;
};
}
