/*
 * Lists the fields through which shop display settings are read: tab contents, preview placement
 * and tab button animation.
 */
#include "loadout/catalogues/ShopParameters.h"

namespace Ravix::Game::Shops
{
void UniqueTabData::Describe(Fields<UniqueTabData>& i_Fields)
{
    i_Fields.Add("ComingSoonNumber", &UniqueTabData::ComingSoonNumber);
}

void TShopParameter::TabData::Describe(Fields<TabData>& i_Fields)
{
    // The entries are keyed by item rarity, each with its own UniqueTabData.
    i_Fields.Add("Tabs", &TabData::Tabs);
}

// The parameter structs of the single shops derive from this one and add no fields, so this list
// covers theirs too.
void TShopParameter::Describe(Fields<TShopParameter>& i_Fields)
{
    i_Fields.Add("Tab", &TShopParameter::Tab)
        .Add("PreviewOffset", &TShopParameter::PreviewOffset)
        .Add("PreviewSize", &TShopParameter::PreviewSize);
}

void TabParameters::Describe(Fields<TabParameters>& i_Fields)
{
    i_Fields.Add("Size", &TabParameters::Size)
        .Add("ScaleFactor", &TabParameters::ScaleFactor)
        .Add("ShowDuration", &TabParameters::ShowDuration)
        .Add("ShowEase", &TabParameters::ShowEase)
        .Add("HideDuration", &TabParameters::HideDuration)
        .Add("HideEase", &TabParameters::HideEase);
}
}
