#pragma once

#include "engine/core/math/Vector.h"

#include <string>

class Image;
class Text;

namespace Ravix::Game::Helpers
{
class RaritySelector;
}

namespace Ravix::Game::Shops
{
class TItemData;

// What the shops' screens all write into their widgets. A missing widget is skipped.

void ShowText(Text* o_Label, std::string_view i_Text);
/// "2/3".
void ShowProgress(Text* o_Label, int i_Reached, int i_Required);
void ShowPrice(Text* o_Label, const TItemData& i_Item);
void ShowRarity(Helpers::RaritySelector* o_Selector, const TItemData& i_Item);
void ShowIcon(Image* o_Icon, const TItemData& i_Item, const Vector2& i_Offset, const Vector2& i_Size);
}
