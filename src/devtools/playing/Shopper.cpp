/*
 * Improves the player's weapon, skin and deck by looking up the best choice in the shop managers'
 * data and then carrying it out by touch. `Shop` visits the three in turn, and what is affordable
 * is judged afresh for each, after the taps of the one before. The taps go through `m_Playtest`
 * with a pause after each, and a tile is scrolled into reach before it is touched.
 */
#include "devtools/playing/Shopper.h"

#include "engine/platform/Screen.h"
#include "engine/playtest/Playtest.h"
#include "engine/playtest/UiProbe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/PointerRouter.h"
#include "loadout/managers/DeckManager.h"
#include "loadout/managers/FightCardShopManager.h"
#include "shops/cards/FightCardShopItem.h"
#include "shops/cards/Screen_FightCardShop.h"
#include "shops/gear/Screen_SkinShop.h"
#include "shops/gear/Screen_WeaponShop.h"

using namespace Ravix::Game::Shops;

namespace
{
constexpr float SecondsToSettle = 0.6f;
// Ends the scrolling when a list can't bring the tile any closer, as at either end of its travel.
constexpr int MostDrags = 12;

bool CanHave(const TItemData* i_Item)
{
    return i_Item->IsUnlocked() || i_Item->IsAffordable();
}

// An empty slot counts as 0, so filling it gains the whole damage of the card.
float DamageOf(const FightCards::FightCardItemData* i_Card)
{
    return i_Card && i_Card->GetConfig() ? i_Card->GetConfig()->Damage() : 0.0f;
}
}

void Shopper::Shop()
{
    improveGear<Weapons::WeaponShopManager, Weapons::Screen_WeaponShop>("Weapon Slot");
    improveGear<Skins::SkinShopManager, Skins::Screen_SkinShop>("Skin Slot");
    improveDeck();
}

void Shopper::ScrollToAndTap(const Component& i_Tile)
{
    const ScrollView* list = i_Tile.GetComponentInParent<ScrollView>();
    for (int drags = 0; list && drags < MostDrags && !UiProbe::TapPoint(*i_Tile.GetSceneObject()); ++drags)
    {
        const Rect view = RectTransform::Of(*list)->ScreenRect();
        // One drag covers at most 0.3 of the view. In a view 1000 high, a tile 900 from the centre
        // takes pulls of 300, 300 and 300, or fewer if it can be touched sooner.
        const Vector2 reach = view.Size() * 0.3f;
        const Vector2 pull =
            glm::clamp(view.Center() - RectTransform::Of(i_Tile)->ScreenRect().Center(), -reach, reach);
        if (Length(pull) < 1.0f)
            break;
        dragBy(view, pull);
        m_Playtest.Wait(2.0f * SecondsToSettle);
    }
    m_Playtest.Tap(*i_Tile.GetSceneObject());
    m_Playtest.Wait(SecondsToSettle);
}

/// The list follows the finger from where it came down, but only once the finger has gone far enough to drag: a
/// shorter pull, which a small screen may ask for, goes out that far and comes back to where the list should rest.
void Shopper::dragBy(const Rect& i_View, const Vector2& i_Pull)
{
    // `ScrollToAndTap` stops at pulls shorter than 1, so the division by `length` below doesn't
    // meet a zero.
    const float length = Length(i_Pull);
    const float least = 1.25f * PointerRouter::DragThreshold();
    if (length >= least)
    {
        m_Playtest.Drag(i_View.Center() / Screen::Size(), (i_View.Center() + i_Pull) / Screen::Size(), SecondsToSettle);
        return;
    }
    // With a threshold of 20, `least` is 25: a pull of 10 goes out to 25 and returns to 10.
    // Starting half of `out` before the centre keeps the stroke in the middle of the view.
    const Vector2 out = i_Pull * (least / length);
    const Vector2 from = glm::clamp(i_View.Center() - 0.5f * out, i_View.Min(), i_View.Max());
    // The last point comes twice, so that the finger ends at rest.
    const Vector2 path[] = {from / Screen::Size(), (from + out) / Screen::Size(), (from + i_Pull) / Screen::Size(),
                            (from + i_Pull) / Screen::Size()};
    m_Playtest.Drag(path, SecondsToSettle);
}

/// A catalogue lists its items from the weakest to the strongest.
template <class Manager, class ShopScreen>
void Shopper::improveGear(std::string_view i_Slot)
{
    const auto& items = Manager::Instance()->GetItems();
    // Searching from the end finds the strongest item first, which holds only while the catalogue
    // keeps its order.
    const auto best = std::find_if(items.rbegin(), items.rend(), CanHave);
    if (best == items.rend() || (*best)->IsSelected())
        return;
    tap(i_Slot);
    // The tab has to be open before the tile is looked for, because `tapTileOf` passes over
    // inactive tiles.
    tap(fmt::format("{} Tab", EnumName((*best)->ItemRarity)));
    tapTileOf<ShopScreen>(*best);
    tap("Action Button/Root");
}

/// One card to a visit: the one that adds the most damage to a slot of its type.
void Shopper::improveDeck()
{
    const FightCards::FightCardItemData* best = nullptr;
    size_t bestSlot = 0;
    float bestGain = 0.0f;
    const auto& slots = Decks::DeckManager::Instance()->GetDecks();
    for (const auto* card : FightCards::FightCardShopManager::Instance()->GetCards())
    {
        for (size_t slot = 0; slot < slots.size() && CanHave(card) && !card->IsInDeck(); ++slot)
        {
            // With slots of 10 and 4, a card of 12 gains 2 or 8 and goes to the second. A gain of
            // zero is no reason to change, and of equal gains the first one found stays.
            const float gain = DamageOf(card) - DamageOf(slots[slot]->GetCard());
            if (slots[slot]->CardType == card->CardType && gain > bestGain)
                std::tie(best, bestSlot, bestGain) = std::tuple(card, slot, gain);
        }
    }
    if (!best)
        return;

    tap("Card Slot");
    tapTileOf<FightCards::Screen_FightCardShop>(best);
    // A card still locked takes one tap more than one already unlocked.
    if (!best->IsUnlocked())
        tap("Action Button/Root");
    tap("Action Button/Root");
    // Slots are counted from 0 here and from 1 in the names on screen.
    tap(fmt::format("Slot {}", bestSlot + 1));
    tap("Close Button");
    m_Playtest.Until([] { return !UiProbe::IsOpen("Screen_Deck"); }, "the deck to close");
}

// Finds the tile by the identity of its item, not by name. A closed screen and a missing tile both
// fail the playtest.
template <class ShopScreen, class Item>
void Shopper::tapTileOf(const Item* i_Item)
{
    if (const ShopScreen* screen = Scene::Find<ShopScreen>())
        for (const auto& tile : screen->Items())
            if (tile && tile->IsActiveAndEnabled() && tile->ItemData() == i_Item)
                return ScrollToAndTap(*tile);
    m_Playtest.Fail(fmt::format("no tile shows {}", i_Item->Name));
}

void Shopper::tap(std::string_view i_Path)
{
    m_Playtest.Tap(i_Path);
    m_Playtest.Wait(SecondsToSettle);
}
