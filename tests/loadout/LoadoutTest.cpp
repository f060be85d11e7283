/*
 * Checks the coins, shops, deck and stats against both the store and the events they raise. Most
 * state goes through Store, so a test either writes keys before the managers first read them, or
 * changes things through the managers, restarts and looks at the keys. The configured stats and
 * the default deck serve as the expected fallback wherever stored data is unusable.
 */
#include "engine/host/Host.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "engine/render/texture/Sprite.h"
#include "framework/loop/GameManager.h"
#include "framework/settings/GameConfig.h"
#include "loadout/coins/CollectableManager.h"
#include "loadout/configs/FightCardVariableEditor.h"
#include "loadout/configs/WeaponVariableEditor.h"
#include "loadout/managers/DeckManager.h"
#include "loadout/managers/FightCardShopManager.h"
#include "loadout/managers/SkinShopManager.h"
#include "loadout/managers/StatsManager.h"
#include "loadout/managers/WeaponShopManager.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

using namespace Ravix::Game::Shops;
using Decks::DeckManager;
using FightCards::FightCardShopManager;
using Ravix::Game::Enums::eItemRarity;
using Ravix::Game::Helpers::StatsData;
using Ravix::Game::Managers::StatsManager;
using Skins::SkinShopManager;
using testing::ElementsAre;
using testing::HasSubstr;
using Weapons::WeaponShopManager;

namespace
{
constexpr eCollectableType Coin = eCollectableType::Coin;

class Loadout : public WorldTest
{
protected:
    // Tests that skip this reach the managers through Instance() alone, with no main scene around
    // them.
    void Start()
    {
        ASSERT_TRUE(Scene::Load(Host::MainScene));
        Step(2);
    }

    // The shops' events land in the same list, so the order between shops can be checked as well
    // as that within one.
    template <class Manager>
    void Listen()
    {
        Manager::OnUnlockItem.Subscribe([this](TItemData* i_Item) { m_Heard.push_back("Unlock " + i_Item->Name); });
        Manager::OnSelectItem.Subscribe([this](TItemData* i_Item) { m_Heard.push_back("Select " + i_Item->Name); });
    }

    static WeaponShopManager& Armoury() { return *WeaponShopManager::Instance(); }
    static SkinShopManager& Wardrobe() { return *SkinShopManager::Instance(); }
    static FightCardShopManager& Cards() { return *FightCardShopManager::Instance(); }

    // Works the expected stats out of the configurations, so the tests need no change when the
    // balance of an item does.
    static StatsData StatsOf(std::string_view i_Weapon, std::string_view i_Skin)
    {
        return Armoury().GetItem(i_Weapon)->GetConfig()->Stats.Combine(Wardrobe().GetSkin(i_Skin)->GetConfig()->Stats);
    }

    // Gives one entry for each slot in slot order; an empty slot shows as "".
    static std::vector<std::string> Deck()
    {
        std::vector<std::string> names;
        for (const Decks::DeckItemData* slot : DeckManager::Instance()->GetDecks())
            names.push_back(slot->CardInSlot());
        return names;
    }

    std::vector<std::string> m_Heard;
};
}

TEST_F(Loadout, CoinsAnnounceEveryChangeAndNeverOverflow)
{
    CollectableManager& coins = *CollectableManager::Instance();
    CollectableManager::OnCollectableAmountChanged.Subscribe([this](eCollectableType, int i_Change, int i_Amount) {
        m_Heard.push_back(fmt::format("{:+} {}", i_Change, i_Amount));
    });
    CollectableManager::OnCoinsAmountChanged.Subscribe(
        [this](int i_Amount) { m_Heard.push_back(fmt::to_string(i_Amount)); });

    // A change raises the general event with the change and the new balance, then the coin event
    // with the balance alone. Subtracting more than there is does not stop at zero: 20 - 50 gives
    // -30.
    coins.AddCollectable(Coin, 20);
    coins.SubtractCollectable(Coin, 50);
    EXPECT_THAT(m_Heard, ElementsAre("+20 20", "20", "-50 -30", "-30"));

    // -30 - 2147483647 would be -2147483677, below the smallest int, so the balance stays at
    // INT_MIN. Adding 150 to INT_MAX - 1 stops at INT_MAX in the same way.
    coins.SubtractCollectable(Coin, INT_MAX);
    EXPECT_EQ(Store::GetInt("Coin"), INT_MIN);
    coins.SetCoinsAmount(INT_MAX - 1);
    coins.AddCollectable(Coin, 150);
    EXPECT_EQ(coins.CoinsAmount(), INT_MAX);
}

TEST_F(Loadout, TheSettingsDecideTheStartingBalanceAndWhatTheBadgesSee)
{
    RavixSDK::HUDVariablesEditor& settings = RavixSDK::GameConfig::Instance()->HUD;
    CollectableManager& coins = *CollectableManager::Instance();
    // With nothing stored yet, the current value is the configured initial one.
    settings.ColletableData[Coin].InitialValue = 250;
    EXPECT_EQ(settings.ColletableData[Coin].CurrentValue(), 250);
    settings.ColletableData.Clear();
    // With collectables switched off and their table empty, the balance lives under "CoinsAmount"
    // instead of "Coin", and asking for a collectable by type gives -1.
    settings.IsUseCollectables = false;
    EXPECT_EQ(coins.CoinsAmount(), 0);
    coins.SetCoinsAmount(7);
    EXPECT_EQ(Store::GetInt("CoinsAmount"), 7);
    EXPECT_EQ(coins.GetCollectable(Coin), -1);
}

TEST_F(Loadout, ProgressIsAnnouncedAndSurvivesARestartUnderItsKeys)
{
    m_Options.DataFolder = TempFolder();
    Restart();
    Start();
    EXPECT_THAT(Deck(), ElementsAre("Punch_ST_001", "Punch_ST_002", "Punch_ST_006", "Punch_TD_001"));
    EXPECT_EQ(Cards().SelectedCard(), nullptr);
    Listen<WeaponShopManager>();
    Listen<SkinShopManager>();
    Listen<FightCardShopManager>();
    StatsManager::OnStateUpdated.Subscribe([this] { m_Heard.push_back("Stats"); });
    DeckManager::OnDeckUpdate.Subscribe([this] { m_Heard.push_back("Deck"); });

    Armoury().UnlockWeapon(Armoury().GetItem("Bat"));
    // One watched ad is not enough for this weapon, but it is counted. The count survives the
    // restart, where the second call returns true.
    EXPECT_FALSE(Armoury().GetItem("Frying_Pan")->OnAdWatched());
    Wardrobe().UnlockSkin(Wardrobe().GetSkin("Boxer"));
    Cards().UnlockCard(Cards().GetCard("Punch_ST_003"));
    // Saving slot 1 puts the card just selected, Punch_ST_003, in the place of Punch_ST_002, which
    // is why the latter is no longer in the deck after the restart.
    DeckManager::Instance()->SaveDeck(DeckManager::Instance()->GetDecks()[1]);
    // Unlocking also selects. For weapons and skins the stats are announced between the two
    // events; a card leaves the stats alone, and the watched ad announces nothing.
    EXPECT_THAT(m_Heard, ElementsAre("Unlock Bat", "Stats", "Select Bat", "Unlock Boxer", "Stats", "Select Boxer",
                                     "Unlock Punch_ST_003", "Select Punch_ST_003", "Deck"));
    Step();

    Restart();
    Start();
    // These keys are the save format, so a changed one would lose players' progress. Item keys end
    // in the item's number, as in Bat_2. The selected weapon and skin are stored by that number,
    // but the selected card and the card in a slot by name.
    const StoreValues expected{{"IsUnlockedWeaponShop_Bat_2", 1},
                               {"WatchedAdsWeaponShop_Frying_Pan_3", 1},
                               {"IsUnlockedSkinShop_Boxer_1", 1},
                               {"IsUnlockedFightCardShop_Punch_ST_003_5", 1},
                               {"Weapon_SelectedItem", 2},
                               {"Skin_SelectedItem", 1},
                               {"FightCard_SelectedItem", "Punch_ST_003"},
                               {"DeckShop_Slot_1CardInSlot", "Punch_ST_003"}};
    EXPECT_THAT(Store::All(), testing::IsSupersetOf(expected));
    // Checks the names, their order and the plain number format, but not the values, which depend
    // on the configuration.
    EXPECT_THAT(Store::GetString("SavedStats_Player"),
                testing::MatchesRegex(
                    R"(\{"Stats":\{"Health":[0-9.]+,"Stamina":[0-9.]+,"Damage":[0-9.]+,"CoolDown":[0-9.]+\}\})"));
    EXPECT_TRUE(Armoury().GetItem("Bat")->IsSelected());
    EXPECT_TRUE(Armoury().GetItem("Frying_Pan")->OnAdWatched());
    EXPECT_FALSE(Cards().GetCard("Punch_ST_002")->IsInDeck());
    EXPECT_EQ(StatsManager::Instance()->GetStats(), StatsOf("Bat", "Boxer"));
}

TEST_F(Loadout, ALevelUnlocksItsItemsAtTheStartAndAtEachReset)
{
    // Stored before Start, so the unlocks made at the start already see level 2.
    Store::SetInt("HighScoreLevel", 2);
    Start();
    Weapons::WeaponItemData* gloves = Armoury().GetCurrentUnlockedWeapon(3);
    ASSERT_EQ(gloves->Name, "Boxing_Gloves");
    EXPECT_TRUE(Cards().GetCard("Prop_ST_001")->IsNew());
    EXPECT_FALSE(Armoury().IsAnyWeaponBeingUnlocked(2));
    // A click on a weapon that is still locked must leave no trace: after the unlock below, it is
    // still new and not selected.
    Armoury().ClickWeapon(gloves);

    // Raising the level does not unlock anything by itself; the reset that follows does.
    RavixSDK::StorageManager::Instance()->SetCurrentLevel(3);
    EXPECT_FALSE(gloves->IsUnlocked());
    RavixSDK::GameManager::Instance()->ResetGame();
    EXPECT_TRUE(gloves->IsNew());
    EXPECT_FALSE(gloves->IsSelected());
    // The first click after the unlock is what stores that the item has been seen.
    Armoury().ClickWeapon(gloves);
    EXPECT_EQ(Store::GetInt("HasShownNotificationWeaponShop_Boxing_Gloves_1"), 1);
}

TEST_F(Loadout, NonsenseUnderEveryKeyStartsCleanly)
{
    // The list mixes numbers out of range, text that is not JSON, stats with fields missing, and
    // 1e300, which is valid JSON but far above the largest float, about 3.4e38. Each value goes
    // under every key below, so keys also meet the wrong type.
    const StoreValue nonsense[] = {INT_MIN,
                                   -1,
                                   INT_MAX,
                                   "",
                                   "\xff{",
                                   R"({"Stats":{"Health":1}})",
                                   R"({"Stats":{"Health":1e300,"Stamina":1,"Damage":1,"CoolDown":1}})"};
    for (const StoreValue& value : nonsense)
    {
        SCOPED_TRACE(testing::PrintToString(value));
        Restart();
        for (const char* key :
             {"Coin", "CoinsAmount", "Weapon_SelectedItem", "Skin_SelectedItem", "FightCard_SelectedItem",
              "SavedStats_Player", "DeckShop_Slot_0CardInSlot", "DeckShop_Slot_3CardInSlot",
              "IsUnlockedWeaponShop_Gauntlet_0", "IsUnlockedWeaponShop_Bat_2", "WatchedAdsWeaponShop_Frying_Pan_3",
              "HasShownNotificationWeaponShop_Boxing_Gloves_1", "IsUnlockedSkinShop_Rookie_0",
              "IsUnlockedSkinShop_Boxer_1", "WatchedAdsSkinShop_Pirate_2", "IsUnlockedFightCardShop_Punch_ST_003_5",
              "HasShownNotificationFightCardShop_Prop_ST_001_4"})
        {
            if (const int* number = std::get_if<int>(&value))
                Store::SetInt(key, *number);
            else
                Store::SetString(key, std::get<std::string>(value));
        }
        // Starting after the keys are written makes the managers read them while they set
        // themselves up.
        Start();
        Armoury().OpenShop();
        Wardrobe().OpenShop();
        Cards().OpenShop();
        Step(2);
        EXPECT_EQ(StatsManager::Instance()->GetStats(), StatsOf("Gauntlet", "Rookie"));
        EXPECT_TRUE(Armoury().SelectedWeapon()->IsUnlocked() && Wardrobe().SelectedSkin()->IsUnlocked());
        // An unlock flag such as -1 or INT_MAX does not count as unlocked, though it is not zero.
        EXPECT_FALSE(Armoury().GetItem("Bat")->IsUnlocked() || Wardrobe().GetSkin("Boxer")->IsUnlocked() ||
                     Cards().GetCard("Punch_ST_003")->IsUnlocked());
        EXPECT_EQ(Cards().SelectedCard(), nullptr);
        EXPECT_THAT(Deck(), ElementsAre("Punch_ST_001", "Punch_ST_002", "Punch_ST_006", "Punch_TD_001"));
    }
}

TEST_F(Loadout, StoredStatsAreKeptOnlyIfValidEvenBeforeTheFirstFrame)
{
    Store::SetString("SavedStats_Player", R"({"Stats":{"Health":1.5,"Stamina":2,"Damage":3,"CoolDown":4}})");
    // Asked for with no step taken, so the stored text must be read when the manager is first
    // reached rather than in a later frame.
    EXPECT_EQ(StatsManager::Instance()->GetStats(), (StatsData{1.5f, 2.0f, 3.0f, 4.0f}));
    for (const char* text :
         {"[", R"({"Stats":{"Health":1}})", R"({"Stats":{"Health":1e300,"Stamina":1,"Damage":1,"CoolDown":1}})"})
    {
        Restart();
        Store::SetString("SavedStats_Player", text);
        // Bad text is refused as a whole: even a Health that could be read is not kept, and the
        // stats are worked out anew from the starting weapon and skin.
        EXPECT_EQ(StatsManager::Instance()->GetStats(), StatsOf("Gauntlet", "Rookie")) << text;
    }
}

TEST_F(Loadout, TheDefaultDeckSkipsWhatDoesNotFitAndLeavesAStartedDeckAlone)
{
    Spawn(
        R"({"DeckManager": {"m_InitialCards": ["Kick_ST_001", "Nothing", "Kick_ST_002", "Kick_TD_001", "Kick_ST_003"]}})");
    Step();
    // A card keeps the position it has in the list. The unknown name leaves slot 1 empty instead
    // of moving the rest up, and the fifth card has no slot, so both are reported.
    EXPECT_THAT(Deck(), ElementsAre("Kick_ST_001", "", "Kick_ST_002", "Kick_TD_001"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nothing"), HasSubstr("Kick_ST_003")));

    Restart();
    // One stored slot is enough to mark the deck as started, so the empty slots are not filled
    // with the initial cards.
    Store::SetString("DeckShop_Slot_2CardInSlot", "Kick_ST_001");
    DeckManager::Instance();
    Step();
    EXPECT_THAT(Deck(), ElementsAre("", "", "Kick_ST_001", ""));
}

TEST_F(Loadout, ACatalogueNumbersGroupsSortsAndChecksItsItems)
{
    // The entries are out of rarity order, one has no rarity and so counts as Good, and one has an
    // unlock method given as the bare number 9.
    WriteContent("Cards.json", R"({"$type": "FightCardShop",
        "AllIcons": ["ui/items/Kick_ST_001.png", "ui/items/Kick_ST_002.png"],
        "m_Cards": [{"Name": "Kick_ST_002", "ItemRarity": "Rare", "UnlockMethod": "Money"}, {"Name": "Kick_ST_00"},
                    {"Name": "Kick_ST_003", "ItemRarity": "Rare", "UnlockMethod": 9}]})");
    auto& shop = *Resources::Load<FightCards::FightCardShop>("Cards.json");
    const auto listing = [&] {
        std::vector<std::string> lines;
        for (const TItemData* card : shop.Cards())
            lines.push_back(
                fmt::format("{} {} {}", card->ID(), card->Order, card->ShopIcon ? card->ShopIcon->Name() : "-"));
        return lines;
    };
    // Rarities are listed in the order in which they first appear, here before the sort.
    EXPECT_THAT(shop.UsedRarity(), ElementsAre(eItemRarity::Rare, eItemRarity::Good));
    EXPECT_TRUE(shop.GetItemsByRarity(eItemRarity::Mythic).empty());
    EXPECT_TRUE(std::ranges::all_of(shop.Cards(), &TItemData::IsUnlocked));

    // The sort comes first because the number at the end of an ID is the position in the list.
    shop.SortByRarity();
    shop.run();
    // Order starts again at 0 within a rarity, so the two Rare cards have 0 and 1. Kick_ST_00
    // takes the icon Kick_ST_001, whose name merely begins with its own, while Kick_ST_003 finds
    // none.
    EXPECT_THAT(listing(), ElementsAre("FightCardShop_Kick_ST_00_0 0 Kick_ST_001",
                                       "FightCardShop_Kick_ST_002_1 0 Kick_ST_002", "FightCardShop_Kick_ST_003_2 1 -"));
    shop.OnValidate();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Kick_ST_00_0 has no configuration"), HasSubstr("Kick_ST_003_2 has no icon")));
}

TEST_F(Loadout, ACatalogueReportsAWeaponOrACardWithoutItsVideo)
{
    RavixSDK::GamePlayVariableEditor& gamePlay = RavixSDK::GameConfig::Instance()->GamePlay;
    // The first item of either list keeps its clip and all have icons, so the two missing videos
    // should be the only errors.
    gamePlay.Weapons->GetConfig("Bat")->Visuals.FightClip = nullptr;
    gamePlay.FightCards->GetConfig("Kick_ST_002")->SetVideoClip(nullptr);
    WriteContent("Weapons.json", R"({"$type": "WeaponShop", "m_Weapons": [
        {"Name": "Gauntlet", "ShopIcon": "ui/items/Gauntlet.png"}, {"Name": "Bat", "ShopIcon": "ui/items/Bat.png"}]})");
    WriteContent("Cards.json", R"({"$type": "FightCardShop", "m_Cards": [
        {"Name": "Kick_ST_001", "ShopIcon": "ui/items/Kick_ST_001.png"},
        {"Name": "Kick_ST_002", "ShopIcon": "ui/items/Kick_ST_002.png"}]})");
    Resources::Load<Weapons::WeaponShop>("Weapons.json")->OnValidate();
    Resources::Load<FightCards::FightCardShop>("Cards.json")->OnValidate();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("WeaponShop_Bat_1 has no video"),
                                          HasSubstr("FightCardShop_Kick_ST_002_1 has no video")));
}

TEST_F(Loadout, RecoveryTimeRoundsHalvesToEvenAndIsAlwaysFinite)
{
    // The expected values are 100 / recovery, rounded to a tenth: 100 / 35 is 2.857 and gives 2.9,
    // while 100 / 16 is 6.25, exactly halfway, and goes to the even 6.2. Zero and negative input
    // give 0, and so does 1e-38, whose quotient 1e40 does not fit a float.
    for (const auto& [recovery, seconds] :
         {std::pair(35.0f, 2.9f), {16.0f, 6.2f}, {100.0f, 1.0f}, {0.0f, 0.0f}, {-5.0f, 0.0f}, {1e-38f, 0.0f}})
    {
        Ravix::Game::Weapons::WeaponConfig config;
        config.SetRecovery(recovery);
        EXPECT_EQ(config.RecoveryTime(), seconds) << recovery;
    }
}

TEST_F(Loadout, TheMenuCharacterOnlyTriesOnWhatIsTapped)
{
    Start();
    const SceneObject& character = *Scene::FindObject("MenuCharacter");
    // Describes what is worn as the mesh's path followed by the weapons whose objects are active.
    // The character must have a descendant named after every weapon, since the result is used
    // without a check.
    const auto look = [&] {
        std::string worn = character.GetComponentInChildren<SkinnedMeshRenderer>()->SharedMesh()->Path();
        for (const TItemData* weapon : Armoury().GetWeapons())
            if (character.FindDescendant(weapon->Name)->IsActiveSelf())
                worn += " " + weapon->Name;
        return worn;
    };

    Armoury().OpenShop();
    Armoury().ClickWeapon(Armoury().GetItem("Katana"));
    // The pattern allows no space between the skin and the weapon, so a second active weapon would
    // fail it.
    EXPECT_THAT(look(), testing::MatchesRegex(".*Rookie[^ ]* Katana"));
    Wardrobe().OpenShop();
    Wardrobe().ClickSkin(Wardrobe().GetSkin("Robot"));
    // Opening the skin shop has already put the Katana back, although the weapon shop was never
    // closed; closing the skin shop then does the same for the Robot.
    EXPECT_THAT(look(), testing::MatchesRegex(".*Robot[^ ]* Gauntlet"));
    Wardrobe().CloseShop();
    EXPECT_THAT(look(), testing::MatchesRegex(".*Rookie[^ ]* Gauntlet"));
}

TEST_F(Loadout, SomethingNewComesAtLeastEverySecondLevelWithoutAVideo)
{
    const auto unlocks = [](int i_Level) {
        return Armoury().GetItemUnlockedAt(i_Level) || Wardrobe().GetItemUnlockedAt(i_Level) ||
               Cards().GetItemUnlockedAt(i_Level);
    };
    for (int level = 2; level <= 20; ++level)
        EXPECT_TRUE(unlocks(level) || unlocks(level - 1)) << level;
}
