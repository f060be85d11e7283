/*
 * Splits the reveal by kind: each class names its type, and the card module also extends the
 * dressing step.
 */
#pragma once

#include "shops/unlocks/TUnlockModule.h"

class Text;

namespace Ravix::Game::Helpers
{
class CardTypeSelector;
}

namespace Ravix::Game::Shops::Unlocks
{
class WeaponUnlockModule : public TUnlockModule
{
protected:
    eUnlockType type() const override { return eUnlockType::Weapon; }
};

/// Also shows the card's type and damage.
class FightCardUnlockModule : public TUnlockModule
{
public:
    static void Describe(Fields<FightCardUnlockModule>& i_Fields);

protected:
    eUnlockType type() const override { return eUnlockType::Card; }
    // Called from the base's Initialize before the fill starts, and there only for a record of
    // type Card.
    void initialize(const TItemData& i_Item) override;

private:
    std::vector<Handle<Text>> m_Damage;
    std::vector<Handle<Helpers::CardTypeSelector>> m_TypeSelectors;
};
}
