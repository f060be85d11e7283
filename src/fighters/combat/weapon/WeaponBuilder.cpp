/*
 * Turns fight cards into a weapon for one fight. The builders differ only in where their cards
 * come from: each passes them on to one function, which copies the default weapon and then fills
 * the copy's combo and reactions from the cards. The copies are handed to the recycler, so callers
 * need not delete them.
 */
#include "fighters/combat/weapon/WeaponBuilder.h"

#include "engine/scene/assets/Resources.h"
#include "fighters/combat/combo/ComboTree.h"
#include "fighters/combat/reaction/Reaction.h"
#include "fighters/combat/weapon/StrikeWeapon.h"
#include "fighters/settings/AIDataVariableEditor.h"
#include "framework/loop/Recycler.h"
#include "framework/settings/GameConfig.h"
#include "loadout/configs/FightCardVariableEditor.h"
#include "loadout/configs/WeaponVariableEditor.h"
#include "loadout/items/FightCardItemData.h"
#include "loadout/managers/DeckManager.h"

namespace Ravix::Game::Utils::ProjectUtils
{
using Combats::Weapon::StrikeWeapon;
using RavixSDK::GameConfig;

namespace
{
/// A copy that lasts until the next game reset.
template <class T>
T* FightCopyOf(const T* i_Original)
{
    T* copy = i_Original ? Resources::Clone(i_Original) : nullptr;
    if (copy)
        Managers::Recycler::Instance()->Add(copy);
    return copy;
}

StrikeWeapon* instantiateDefaultWeapon()
{
    StrikeWeapon* weapon = FightCopyOf(GameConfig::Instance()->GamePlay.Weapons->GetDefaultConfig()->Weapon.Get());
    if (!weapon)
        return nullptr;
    // ConfigureWeapon writes into the tree and the reaction, so the weapon needs its own copies of
    // both. Otherwise one fighter's cards would also change the default weapon's.
    weapon->SetComboTree(FightCopyOf(weapon->GetComboTree()));
    // The getter returns the interface, while the copy needs the concrete type. A reaction that is
    // missing or of another type leaves the copy with none.
    weapon->SetHitReaction(FightCopyOf(dynamic_cast<Combats::Reaction::Reaction*>(weapon->HitReaction())));
    return weapon;
}

void AddCard(StrikeCards& o_Cards, const FightCards::FightCardConfig* i_Config)
{
    // A card without strike data is left out, so the result can be shorter than the deck or the
    // draw.
    if (i_Config && i_Config->StrikeData())
        o_Cards.push_back(i_Config->StrikeData());
}
}

StrikeCards GetDeckCards()
{
    StrikeCards cards;
    for (const auto& slot : Shops::Decks::DeckManager::Instance()->GetDecks())
        if (const auto* card = slot->GetCard())
            AddCard(cards, card->GetConfig());
    return cards;
}

StrikeWeapon* BuildPlayerWeapon()
{
    const RavixSDK::DebugVariablesEditor& debug = GameConfig::Instance()->Debug;
    return debug.DebugCards() ? createWeaponFromStrikeData({debug.StrikeCards().begin(), debug.StrikeCards().end()})
                              : createWeaponFromStrikeData(GetDeckCards());
}

StrikeWeapon* BuildPreviewWeapon()
{
    return createWeaponFromStrikeData(GetDeckCards());
}

StrikeWeapon* BuildAIWeapon()
{
    StrikeCards cards;
    for (const std::string& name : Datas::AIDataVariableEditor::Get().FightCard.GetCards())
        AddCard(cards, GameConfig::Instance()->GamePlay.FightCards->GetConfig(name));
    return createWeaponFromStrikeData(cards);
}

StrikeWeapon* createWeaponFromStrikeData(const StrikeCards& i_Cards)
{
    StrikeWeapon* weapon = instantiateDefaultWeapon();
    // A null weapon is accepted there, so a missing default weapon passes through as a null
    // result.
    ConfigureWeapon(weapon, i_Cards);
    return weapon;
}

void ConfigureWeapon(StrikeWeapon* i_Weapon, const StrikeCards& i_Cards)
{
    if (!i_Weapon)
        return;

    // Both lists grow together, so a step and the reaction at the same index come from the same
    // card. A null card is skipped in both: from a card, a null and another card come two steps
    // and two reactions, with the last card at index 1.
    std::vector<Combats::Combo::ComboItem> steps;
    std::vector<Combats::Reaction::ReactionSelectionData> reactions;
    for (const FightCards::FightCardStrikeData* card : i_Cards)
    {
        if (!card)
            continue;
        steps.push_back(Combats::Combo::ComboItem::Create(card->GetStrike(), Combats::Input::eActionKey::A));
        reactions.push_back(card->ReactionData());
    }
    // With no cards the lists are still handed over, empty, so nothing from the default weapon's
    // combo remains.
    if (i_Weapon->GetComboTree())
        i_Weapon->GetComboTree()->SetComboList(std::move(steps));
    if (i_Weapon->HitReaction())
        i_Weapon->HitReaction()->SetupReaction(std::move(reactions));
}
}
