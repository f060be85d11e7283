#pragma once

#include "engine/scene/Component.h"
#include "loadout/configs/StatsData.h"

class Text;

namespace Ravix::Game::Shops
{
/// A panel with the totals of the equipped gear, or with what they would be with the item that was tapped.
class TStatsViewer : public Component
{
public:
    struct Comparison
    {
        float Value = 0.0f;
        std::string HexColor;
    };

    /// Green when the new value is higher, red when it is lower, and black otherwise.
    static Comparison createComparison(float i_BaseValue, float i_NewValue);

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual void updateVisual(const Comparison& i_Health, const Comparison& i_Stamina, const Comparison& i_Damage,
                              const Comparison& i_CoolDown) = 0;

    /// Compares a weapon and a skin, worn together, with the equipped ones.
    void compare(const auto* i_Weapon, const auto* i_Skin)
    {
        if (i_Weapon && i_Weapon->GetConfig() && i_Skin && i_Skin->GetConfig())
            show(i_Weapon->GetConfig()->Stats.Combine(i_Skin->GetConfig()->Stats));
    }

    static void write(Text* o_Row, const Comparison& i_Comparison, std::string_view i_Unit = {});

private:
    void show(const Helpers::StatsData& i_Totals);
    void showEquipped();
};
}
