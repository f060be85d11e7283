#pragma once

#include "engine/tween/Ease.h"
#include "framework/collections/SerializedDictionary.h"
#include "framework/utils/GameEnums.h"

namespace Ravix::Game::Shops
{
struct UniqueTabData
{
    static void Describe(Fields<UniqueTabData>& i_Fields);

    int ComingSoonNumber = 0; ///< Tiles that follow the items.
};

/// How a catalogue is shown on its screen.
struct TShopParameter
{
    struct TabData
    {
        using ItemRarityShopTabDataDictionary = SerializedDictionary<Enums::eItemRarity, UniqueTabData>;

        static void Describe(Fields<TabData>& i_Fields);

        ItemRarityShopTabDataDictionary Tabs;
    };

    static void Describe(Fields<TShopParameter>& i_Fields);

    TabData Tab;
    Vector2 PreviewOffset{0.0f}; ///< Of an item's icon on its tile.
    Vector2 PreviewSize{0.0f};
};

struct WeaponShopParameters : TShopParameter
{
};

struct SkinShopParameters : TShopParameter
{
};

struct FightCardShopParameters : TShopParameter
{
};

struct DeckShopParameters : TShopParameter
{
};

/// How the shops' tab buttons grow when they are chosen. Times are seconds.
struct TabParameters
{
    static void Describe(Fields<TabParameters>& i_Fields);

    Vector2 Size{0.0f};
    float ScaleFactor = 0.0f;
    float ShowDuration = 0.0f;
    eEase ShowEase = DefaultEase;
    float HideDuration = 0.0f;
    eEase HideEase = DefaultEase;
};
}
