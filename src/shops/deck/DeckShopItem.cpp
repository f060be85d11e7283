/*
 * Draws one deck slot and handles presses on it. Initialize must come first, as it stores the slot
 * that the drawing, the type check and the presses read; Shake or StopShake then sets the look for
 * the current deck state. In the Selection state a press saves the selected card into the slot if
 * the types match, and in other states it selects and clicks the slot's own card.
 */
#include "shops/deck/DeckShopItem.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/buttons/BasicButton.h"
#include "framework/widgets/animators/Rotator.h"
#include "loadout/managers/DeckManager.h"
#include "loadout/managers/FightCardShopManager.h"
#include "shops/common/ItemDisplay.h"
#include "shops/selectors/CardTypeSelector.h"
#include "shops/selectors/RaritySelector.h"

using Ravix::Game::Shops::FightCards::FightCardShopManager;

namespace Ravix::Game::Shops::Decks
{
REGISTER_TYPE(DeckShopItem);

void DeckShopItem::Describe(Fields<DeckShopItem>& i_Fields)
{
    i_Fields.Add("m_PreviewRoot", &DeckShopItem::m_PreviewRoot)
        .Add("m_Icon", &DeckShopItem::m_Icon)
        .Add("m_RaritySelector", &DeckShopItem::m_RaritySelector)
        .Add("m_TypeSelector", &DeckShopItem::m_TypeSelector)
        .Add("m_Rotator", &DeckShopItem::m_Rotator)
        .Add("m_Damage", &DeckShopItem::m_Damage)
        .Add("m_Button", &DeckShopItem::m_Button)
        .Add("m_Blockers", &DeckShopItem::m_Blockers)
        .Add("m_PreviewSize", &DeckShopItem::m_PreviewSize)
        .Add("m_PreviewOffset", &DeckShopItem::m_PreviewOffset)
        .Add("m_ScaleAnim", &DeckShopItem::m_ScaleAnim);
}

void DeckShopItem::OnEnabled()
{
    if (m_Button)
        m_Button->Setup({this, &DeckShopItem::onPressed});
}

void DeckShopItem::Initialize(DeckItemData* i_Slot)
{
    // A null slot changes nothing, so the item keeps the slot and the look that it had.
    if (!i_Slot)
        return;
    m_DeckItemData = i_Slot;
    if (m_PreviewRoot)
        m_PreviewRoot->SetAnchoredPosition({0.0f, 0.0f});
    updateVisual();
    // Clears the blockers of an earlier selection. A call to Shake has to come after Initialize,
    // or its blockers would be hidden again here.
    showBlockers(false);
}

void DeckShopItem::Shake()
{
    showBlockers(!takesSelectedCard());
    if (m_Rotator && takesSelectedCard())
        m_Rotator->StartAnimation();
}

void DeckShopItem::StopShake()
{
    if (m_Rotator)
        m_Rotator->ResetValues();
    showBlockers(false);
}

// Compares types alone, so a slot that already holds a card still takes another of its type.
// Without a slot or a selected card the answer is false, which makes Shake cover the item.
bool DeckShopItem::takesSelectedCard() const
{
    const auto* card = FightCardShopManager::Instance()->SelectedCard();
    return m_DeckItemData && card && card->CardType == m_DeckItemData->CardType;
}

void DeckShopItem::onPressed()
{
    if (!m_DeckItemData)
        return;
    if (DeckManager::Instance()->State() != eDeckState::Selection)
    {
        FightCardShopManager::Instance()->SelectCard(m_DeckItemData->GetCard());
        FightCardShopManager::Instance()->ClickCard(m_DeckItemData->GetCard());
    }
    else if (takesSelectedCard())
    {
        // A press on a slot of another type falls through both branches and does nothing, even if
        // no blocker covers the button.
        DeckManager::Instance()->SaveDeck(m_DeckItemData);
        slam();
    }
}

// Reads m_DeckItemData without a check, so it may run only after Initialize has stored a slot.
void DeckShopItem::updateVisual()
{
    // Set before the card is looked at, because the type belongs to the slot: an empty slot has
    // one too.
    if (m_TypeSelector)
        m_TypeSelector->UpdateSelection(m_DeckItemData->CardType);
    const auto* card = m_DeckItemData->GetCard();
    SetActive(m_PreviewRoot, card != nullptr);
    // The widgets keep the values of the previous card here, under a preview root that has just
    // been switched off.
    if (!card)
        return;

    ShowRarity(m_RaritySelector, *card);
    FightCards::ShowDamage(m_Damage, *card);
    for (Image* icon : m_Icon)
        ShowIcon(icon, *card, m_PreviewOffset, m_PreviewSize);
}

void DeckShopItem::showBlockers(bool i_AreShown)
{
    for (SceneObject* blocker : m_Blockers)
        SetActive(blocker, i_AreShown);
}

void DeckShopItem::slam()
{
    // Ends the previous slam first, so that two quick presses don't leave two tweens driving the
    // same scale.
    m_Slam.Kill();
    m_Slam = Tweens::Scale(m_PreviewRoot, m_ScaleAnim.To, m_ScaleAnim.Duration)
                 .From(m_ScaleAnim.From)
                 .SetEase(m_ScaleAnim.Ease)
                 .SetDelay(m_ScaleAnim.Delay);
}
}
