#pragma once

#include "engine/scene/Component.h"
#include "framework/utils/GameEnums.h"
#include "services/ads/RewardVideo.h"

#include <optional>

namespace RavixSDK
{
class BasicButton;
class RVButton;
}

namespace Ravix::Game::Shops
{
class TItemData;
}

namespace Ravix::Game::Shops::ActionButtons
{
class TButtonModule;

/// The one button for the item that a screen shows. It unlocks the item, if the player has earned it, or else puts it
/// to use; for an item that is in use it hides, and a bar that says so shows in its place while the item is among
/// those on show. A press that can't act does nothing.
class TShopActionButton : public Component
{
public:
    static void Describe(Fields<TShopActionButton>& i_Fields);

    void SetRefs() override;

protected:
    void onClickItem(TItemData* i_ItemData);
    /// Follows progress that was made elsewhere, as on an info screen above this one.
    void onUpdateItem(TItemData*) { updateVisual(); }
    /// For a button beside a grid of one rarity at a time: whether it follows the rarity tabs.
    void followTabs(bool i_IsFollowing);

private:
    virtual RavixSDK::eRewardVideoPlacements placement() const = 0;
    virtual bool isInUse(const TItemData& i_Item) const;
    virtual void use(TItemData& i_Item) = 0;
    virtual void unlock(TItemData& i_Item) = 0;
    virtual void announceProgress(TItemData& i_Item) = 0;

    void onButtonClick();
    void tryToUnlock(TItemData& i_Item);
    void onVideoWatched(TItemData& i_Item);
    void updateVisual();
    void onTabUpdate(Enums::eItemRarity i_Rarity);

    Handle<SceneObject> m_Root;
    Handle<SceneObject> m_InUse; ///< The bar that stands in the button's place for an item in use.
    Handle<RavixSDK::BasicButton> m_Button;
    Handle<RavixSDK::RVButton> m_RVButton;
    std::vector<Handle<TButtonModule>> m_Modules;
    TItemData* m_ItemData = nullptr;
    std::optional<Enums::eItemRarity> m_ShownRarity; ///< Of the grid beside it; none without rarity tabs.
};

/// An action button for the items of one shop.
template <class Manager, RavixSDK::eRewardVideoPlacements Placement>
class TActionButtonOf : public TShopActionButton
{
    using Item = typename Manager::Item;

    RavixSDK::eRewardVideoPlacements placement() const final { return Placement; }
    void use(TItemData& i_Item) override { Manager::Instance()->SelectItem(static_cast<Item*>(&i_Item)); }
    void unlock(TItemData& i_Item) final { Manager::Instance()->UnlockItem(static_cast<Item*>(&i_Item)); }
    void announceProgress(TItemData& i_Item) final { Manager::Instance()->UpdateItem(static_cast<Item*>(&i_Item)); }
};
}
