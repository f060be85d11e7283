/*
 * Draws the action button for one item and carries out its press. onClickItem stores the item, and
 * updateVisual derives everything on show from it. A press unlocks a locked item or uses an
 * unlocked one, through virtual methods that each shop supplies, and then redraws. A reward video
 * takes a longer way round: its callback returns to onVideoWatched, which unlocks the item or
 * announces progress. m_ItemData is a plain pointer that isn't owned here, so the item must
 * outlive its use by the button.
 */
#include "shops/actions/TShopActionButton.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "loadout/coins/CollectableManager.h"
#include "loadout/items/TItemData.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RVButton.h"
#include "shops/actions/ButtonModules.h"
#include "shops/tabs/RarityTabs.h"

namespace Ravix::Game::Shops::ActionButtons
{
void TShopActionButton::Describe(Fields<TShopActionButton>& i_Fields)
{
    i_Fields.Add("m_Root", &TShopActionButton::m_Root)
        .Add("m_InUse", &TShopActionButton::m_InUse)
        .Add("m_Button", &TShopActionButton::m_Button)
        .Add("m_RVButton", &TShopActionButton::m_RVButton)
        .Add("m_Modules", &TShopActionButton::m_Modules);
}

void TShopActionButton::SetRefs()
{
    m_Root = RavixSDK::FindDeepChild<SceneObject>(GetTransform(), "Root");
    m_InUse = RavixSDK::FindDeepChild<SceneObject>(GetTransform(), "In Use");
    m_Button = GetComponentInChildren<RavixSDK::BasicButton>();
    m_RVButton = GetComponentInChildren<RavixSDK::RVButton>(true);
    const auto modules = GetComponentsInChildren<TButtonModule>(true);
    m_Modules.assign(modules.begin(), modules.end());
}

void TShopActionButton::onClickItem(TItemData* i_ItemData)
{
    m_ItemData = i_ItemData;
    updateVisual();
}

void TShopActionButton::followTabs(bool i_IsFollowing)
{
    // Cleared on both paths, so a rarity from an earlier showing can't hide the in-use bar. Until
    // a tab update arrives, the bar shows for any rarity.
    m_ShownRarity.reset();
    if (i_IsFollowing)
        TTabController::OnTabUpdate.Subscribe(this, &TShopActionButton::onTabUpdate);
    else
        TTabController::OnTabUpdate.Unsubscribe(this, &TShopActionButton::onTabUpdate);
}

void TShopActionButton::onTabUpdate(Enums::eItemRarity i_Rarity)
{
    m_ShownRarity = i_Rarity;
    updateVisual();
}

bool TShopActionButton::isInUse(const TItemData& i_Item) const
{
    return i_Item.IsSelected();
}

void TShopActionButton::onButtonClick()
{
    if (!m_ItemData)
        return;
    // Unlocking and using are separate presses: the one that unlocks an item doesn't go on to call
    // use.
    if (!m_ItemData->IsUnlocked())
        tryToUnlock(*m_ItemData);
    else if (!isInUse(*m_ItemData))
        use(*m_ItemData);
    updateVisual();
}

void TShopActionButton::tryToUnlock(TItemData& i_Item)
{
    ::CollectableManager& coins = *::CollectableManager::Instance();
    switch (i_Item.UnlockMethod)
    {
    case Enums::eUnlockMethod::Level:
        // The level is tested again at the press, and an item whose level isn't reached stays
        // locked without any message.
        if (i_Item.IsLevelReached())
            unlock(i_Item);
        break;
    // Nothing is unlocked here. The callback may come after onButtonClick has already redrawn,
    // which is why onVideoWatched redraws for itself.
    case Enums::eUnlockMethod::Ads:
        // The reward is this item's, whatever is shown when it arrives.
        if (m_RVButton && m_RVButton->IsInteractable())
            RavixSDK::AdsManager::Instance()->ShowRewardVideo(placement(),
                                                              {this, [this, &i_Item] { onVideoWatched(i_Item); }});
        break;
    case Enums::eUnlockMethod::Money:
        // The exact price is enough: with 500 coins an item at 500 is unlocked and leaves 0, while
        // 499 coins change nothing.
        if (coins.GetCollectable(eCollectableType::Coin) >= i_Item.RequiredMoney)
        {
            coins.SubtractCollectable(eCollectableType::Coin, i_Item.RequiredMoney);
            unlock(i_Item);
        }
        break;
    default:
        break;
    }
}

void TShopActionButton::onVideoWatched(TItemData& i_Item)
{
    // The result of OnAdWatched chooses between unlocking and announcing, so a video that doesn't
    // complete the requirement still updates the displays.
    if (i_Item.OnAdWatched())
        unlock(i_Item);
    else
        announceProgress(i_Item);
    updateVisual();
}

void TShopActionButton::updateVisual()
{
    // Events and video callbacks can arrive while the button is off. Skipping them loses nothing
    // in the subclasses that pass an item to onClickItem when enabled, as that draws afresh.
    if (!IsActiveAndEnabled())
        return;
    const bool isUsed = m_ItemData && m_ItemData->IsUnlocked() && isInUse(*m_ItemData);
    // Without an item both flags are false, so neither the button nor the bar shows.
    const bool isShown = m_ItemData && !isUsed;
    SetActive(m_Root, isShown);
    // An item in use whose rarity differs from the open tab shows neither button nor bar. Reading
    // m_ItemData is sound here because isUsed is true only when there is an item.
    SetActive(m_InUse, isUsed && (!m_ShownRarity || m_ItemData->ItemRarity == *m_ShownRarity));
    // The button forgets its click whenever it is hidden.
    if (isShown && m_Button)
        m_Button->Setup({this, &TShopActionButton::onButtonClick});
    // Modules are updated even for a null item, which makes them hide.
    for (TButtonModule* module : m_Modules)
        if (module)
            module->UpdateModule(m_ItemData);
}
}
