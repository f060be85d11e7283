/*
 * Writes an item's price, rarity and icon, and plain or progress texts, into widgets. The label
 * functions all end in ShowText, which holds their one null check.
 */
#include "shops/common/ItemDisplay.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/utils/ProjectUtils.h"
#include "loadout/items/TItemData.h"
#include "shops/selectors/RaritySelector.h"

namespace Ravix::Game::Shops
{
void ShowText(Text* o_Label, std::string_view i_Text)
{
    if (o_Label)
        o_Label->SetText(i_Text);
}

void ShowProgress(Text* o_Label, int i_Reached, int i_Required)
{
    // The formatted string is a temporary that lasts until this statement ends, long enough for
    // the view that ShowText receives.
    ShowText(o_Label, fmt::format("{}/{}", i_Reached, i_Required));
}

void ShowPrice(Text* o_Label, const TItemData& i_Item)
{
    ShowText(o_Label, Utils::ProjectUtils::FormatCompactNumber(i_Item.RequiredMoney));
}

void ShowRarity(Helpers::RaritySelector* o_Selector, const TItemData& i_Item)
{
    if (o_Selector)
        o_Selector->UpdateSelection(i_Item.ItemRarity);
}

void ShowIcon(Image* o_Icon, const TItemData& i_Item, const Vector2& i_Offset, const Vector2& i_Size)
{
    if (!o_Icon)
        return;
    // The sprite is set even if the icon has no RectTransform; then just the placement is left
    // out.
    o_Icon->SetSprite(i_Item.ShopIcon);
    if (RectTransform* rectangle = RectTransform::Of(*o_Icon))
    {
        // Replaces whatever position and size the icon had before.
        rectangle->SetAnchoredPosition(i_Offset);
        rectangle->SetSizeDelta(i_Size);
    }
}
}
