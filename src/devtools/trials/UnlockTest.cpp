/*
 * Looks up a weapon or card by name in its shop manager and opens the unlock screen for it.
 * OnValidate() checks both names against the game config instead, so a name can pass there and
 * still have no item in the shop.
 */
#include "devtools/trials/UnlockTest.h"

#include "framework/settings/GameConfig.h"
#include "loadout/configs/FightCardVariableEditor.h"
#include "loadout/configs/WeaponVariableEditor.h"
#include "loadout/managers/FightCardShopManager.h"
#include "loadout/managers/WeaponShopManager.h"
#include "menus/results/Screen_ItemUnlock.h"

using namespace Ravix::Game::Shops;

namespace
{
void Reveal(Unlocks::eUnlockType i_Type, TItemData* i_Item)
{
    // A name that the manager doesn't know opens nothing.
    if (i_Item)
        Screen_ItemUnlock::Open(Unlocks::UnlockData::Create(i_Type, i_Item));
}

void CheckChoice(const std::string& i_Name, const std::vector<std::string>& i_Choices)
{
    // An empty name means that nothing was chosen, and passes.
    if (!i_Name.empty() && std::ranges::count(i_Choices, i_Name) == 0)
        Log::Error("UnlockTest: \"{}\" is not one of {}", i_Name, fmt::join(i_Choices, ", "));
}
}

REGISTER_TYPE(UnlockTest);

void UnlockTest::Describe(Fields<UnlockTest>& i_Fields)
{
    i_Fields.Add("m_WeaponName", &UnlockTest::m_WeaponName)
        .Add("m_CardName", &UnlockTest::m_CardName)
        .Action("weapon", &UnlockTest::weapon)
        .Action("card", &UnlockTest::card);
}

// Only logs: an unknown name stays in its field.
void UnlockTest::OnValidate()
{
    const auto& settings = RavixSDK::GameConfig::Instance()->GamePlay;
    CheckChoice(m_WeaponName, settings.Weapons->GetWeaponNames());
    CheckChoice(m_CardName, settings.FightCards->GetCardNames());
}

void UnlockTest::weapon()
{
    Reveal(Unlocks::eUnlockType::Weapon, Weapons::WeaponShopManager::Instance()->GetItem(m_WeaponName));
}

void UnlockTest::card()
{
    Reveal(Unlocks::eUnlockType::Card, FightCards::FightCardShopManager::Instance()->GetCard(m_CardName));
}
