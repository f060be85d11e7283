/*
 * Links a card in the shop to its configuration by name, checks that its content is complete and
 * asks the deck manager whether it is in the deck.
 */
#include "loadout/items/FightCardItemData.h"

#include "framework/settings/GameConfig.h"
#include "framework/utils/ProjectUtils.h"
#include "loadout/configs/FightCardVariableEditor.h"
#include "loadout/managers/DeckManager.h"

namespace Ravix::Game::Shops::FightCards
{
void FightCardItemData::Describe(Fields<FightCardItemData>& i_Fields)
{
    i_Fields.Base<TItemData>().Add("CardType", &FightCardItemData::CardType);
}

void FightCardItemData::Validate() const
{
    TItemData::Validate();
    // The checks below dereference the configuration, so a missing one ends the validation here.
    if (!require(GetConfig(), "configuration"))
        return;
    // Strike data that holds no strike fails just like missing strike data.
    require(GetConfig()->StrikeData() && GetConfig()->StrikeData()->GetStrike(), "strike");
    require(GetConfig()->FightClip(), "video");
}

Game::FightCards::FightCardConfig* FightCardItemData::GetConfig() const
{
    return RavixSDK::GameConfig::Instance()->GamePlay.FightCards->GetConfig(Name);
}

bool FightCardItemData::IsInDeck() const
{
    return Decks::DeckManager::Instance()->IsFightCardInDeck(Name);
}

Color FightCardItemData::getCardTypeColorColor() const
{
    return Utils::ProjectUtils::GetCardTypeColor(CardType);
}

void FightCardItemData::Set(Enums::eItemRarity i_Rarity, Enums::eUnlockMethod i_UnlockMethod, int i_Value)
{
    ItemRarity = i_Rarity;
    UnlockMethod = i_UnlockMethod;
    // Only the chosen method's requirement is written: Money with 500 sets RequiredMoney to 500
    // and leaves the level and the ads as they were.
    switch (i_UnlockMethod)
    {
    case Enums::eUnlockMethod::Level:
        RequiredLevel = i_Value;
        break;
    case Enums::eUnlockMethod::Ads:
        RequiredAdsToWatch = i_Value;
        break;
    case Enums::eUnlockMethod::Money:
        RequiredMoney = i_Value;
        break;
    default:
        // Any other method ignores the value and clears all three requirements.
        RequiredLevel = RequiredAdsToWatch = RequiredMoney = 0;
    }
}
}
