#pragma once

#include "shops/tiles/TShopItemModule.h"

class Text;

namespace RavixSDK
{
class RVButton;
}

namespace Ravix::Game::Shops
{
/// An item that waits for videos. Its video button only shows whether one can be had.
class AdsModule : public TIconModule
{
public:
    static void Describe(Fields<AdsModule>& i_Fields);

private:
    bool appliesTo(const TItemData& i_Item) const override;
    void updateVisual() override;

    Handle<Text> m_AdCount;
    Handle<RavixSDK::RVButton> m_RVButton;
};

/// An item that waits for a level.
class LevelModule : public TIconModule
{
public:
    static void Describe(Fields<LevelModule>& i_Fields);

private:
    bool appliesTo(const TItemData& i_Item) const override;
    void updateVisual() override;

    Handle<Text> m_RequiredLevel;
};

/// An item that is for sale.
class MoneyModule : public TIconModule
{
public:
    static void Describe(Fields<MoneyModule>& i_Fields);

private:
    bool appliesTo(const TItemData& i_Item) const override;
    void updateVisual() override;

    Handle<Text> m_RequiredMoney;
};
}
