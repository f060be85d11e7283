#pragma once

#include "shops/tabs/TTabRow.h"

namespace Ravix::Game::Shops::FightCards
{
/// A tab of the card shop. Content calls it "CardTabButton".
class TabButton : public TTabButton<eTabType>
{
public:
    static void Describe(Fields<TabButton>& i_Fields) { describe(i_Fields, "m_Type"); }

    eTabType TabType() const { return GetKey(); }
};

/// Content calls it "CardTabController".
class TabController : public TTabRow<eTabType>
{
    Event<>& shopOpenEvent() const override;
};
}
