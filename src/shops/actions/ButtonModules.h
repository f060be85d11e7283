#pragma once

#include "engine/scene/Component.h"

class Text;

namespace RavixSDK
{
class RVButton;
}

namespace Ravix::Game::Shops
{
class TItemData;
}

namespace Ravix::Game::Shops::ActionButtons
{
/// One face of an action button, on an object of its own, which shows only for the items that it applies to.
class TButtonModule : public Component
{
public:
    void UpdateModule(const TItemData* i_ShopItem);

private:
    virtual bool appliesTo(const TItemData& i_Item) const = 0;
    virtual void updateVisual(const TItemData& /*i_Item*/) {}
};

/// Its video button only knows whether a video can be had, and must take no touches. Content calls it
/// "ActionAdsModule".
class AdsModule : public TButtonModule
{
public:
    static void Describe(Fields<AdsModule>& i_Fields);

private:
    bool appliesTo(const TItemData& i_Item) const override;
    void updateVisual(const TItemData& i_Item) override;

    Handle<Text> m_AdCount;
    Handle<RavixSDK::RVButton> m_RVButton;
};

/// Content calls it "ActionMoneyModule".
class MoneyModule : public TButtonModule
{
public:
    static void Describe(Fields<MoneyModule>& i_Fields);

private:
    bool appliesTo(const TItemData& i_Item) const override;
    void updateVisual(const TItemData& i_Item) override;

    Handle<Text> m_RequiredMoney;
};

class EquipModule : public TButtonModule
{
    bool appliesTo(const TItemData& i_Item) const override;
};
}

namespace Ravix::Game::Shops::FightCards
{
class AddToDeckModule : public ActionButtons::TButtonModule
{
    bool appliesTo(const TItemData& i_Item) const override;
};

class RemoveModule : public ActionButtons::TButtonModule
{
    bool appliesTo(const TItemData& i_Item) const override;
};
}
