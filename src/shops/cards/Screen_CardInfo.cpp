/*
 * Shows the details of the card selected in FightCardShopManager. Enabling the screen takes that
 * card once, fills the widgets and sets the video, so a later selection isn't picked up until the
 * screen is enabled again. Most values come from the card's config, which may be absent, and the
 * rest from the card itself.
 */
#include "shops/cards/Screen_CardInfo.h"

#include "engine/core/data/Fields.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/scene/Activation.h"
#include "engine/ui/Text.h"
#include "loadout/configs/FightCardConfig.h"
#include "loadout/managers/FightCardShopManager.h"
#include "shops/common/ItemDisplay.h"
#include "shops/selectors/CardTypeSelector.h"
#include "shops/selectors/RaritySelector.h"

namespace Ravix::Game::Shops::FightCards
{
REGISTER_TYPE(Screen_CardInfo);

void Screen_CardInfo::Describe(Fields<Screen_CardInfo>& i_Fields)
{
    i_Fields.Base<TItemInfoScreen>()
        .Add("m_InDeck", &Screen_CardInfo::m_InDeck)
        .Add("m_RaritySelector", &Screen_CardInfo::m_RaritySelector)
        .Add("m_TypeSelector", &Screen_CardInfo::m_TypeSelector)
        .Add("m_Title", &Screen_CardInfo::m_Title)
        .Add("m_Energy", &Screen_CardInfo::m_Energy)
        .Add("m_Damage", &Screen_CardInfo::m_Damage);
}

void Screen_CardInfo::OnEnabled()
{
    TItemInfoScreen::OnEnabled();
    FightCardShopManager::OnUnlockItem.Subscribe(this, &Screen_CardInfo::onCardUnlocked);
    m_ItemData = FightCardShopManager::Instance()->SelectedCard();
    updateVisuals();
    // Set here rather than in updateVisuals, so redrawing the widgets leaves the video alone. It
    // is null without a card or a config.
    setVideo(m_ItemData && m_ItemData->GetConfig() ? m_ItemData->GetConfig()->FightClip() : nullptr);
}

void Screen_CardInfo::OnDisabled()
{
    FightCardShopManager::OnUnlockItem.Unsubscribe(this, &Screen_CardInfo::onCardUnlocked);
    TItemInfoScreen::OnDisabled();
}

void Screen_CardInfo::OnScreenOpenEnd()
{
    // The base class finishes its own opening work before listeners hear that the screen is open.
    TItemInfoScreen::OnScreenOpenEnd();
    OnScreenOpened.Raise();
}

void Screen_CardInfo::updateVisuals()
{
    // Called before the null check, so the base class is told of a missing card too. The widgets
    // below then keep their former contents.
    showItem(m_ItemData);
    if (!m_ItemData)
        return;

    for (Helpers::RaritySelector* selector : m_RaritySelector)
        ShowRarity(selector, *m_ItemData);
    ShowType(m_TypeSelector, *m_ItemData);
    SetActive(m_InDeck, m_ItemData->IsInDeck());

    const auto* config = m_ItemData->GetConfig();
    // Without a config, title, damage and energy are blanked, while rarity, type and the deck mark
    // still show.
    ShowText(m_Title, config ? config->VisualName() : "");
    ShowDamage(m_Damage, *m_ItemData);
    ShowText(m_Energy, config ? FormatNumber(config->Energy()) : "");
}
}
