/*
 * Turns gear totals into coloured text by comparing them with the totals that StatsManager holds.
 * While enabled, the panel goes back to the equipped totals at each state update, so a comparison
 * shown through compare lasts only until the next one. The derived class places the four results
 * in updateVisual.
 */
#include "shops/gear/TStatsViewer.h"

#include "engine/core/text/NumberFormat.h"
#include "framework/utils/ProjectUtils.h"
#include "loadout/managers/StatsManager.h"
#include "shops/common/ItemDisplay.h"

namespace Ravix::Game::Shops
{
using Managers::StatsManager;

namespace
{
constexpr Color Neutral{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Lower{0.68f, 0.20f, 0.12f, 1.0f};
constexpr Color Higher{0.28f, 0.68f, 0.23f, 1.0f};
}

TStatsViewer::Comparison TStatsViewer::createComparison(float i_BaseValue, float i_NewValue)
{
    // From a base of 10, a new value of 12 gives Higher, 8 gives Lower, and 10 falls through to
    // Neutral.
    const Color& color = i_NewValue > i_BaseValue ? Higher : i_NewValue < i_BaseValue ? Lower : Neutral;
    return {i_NewValue, Utils::ProjectUtils::ColorToHex(color)};
}

void TStatsViewer::OnEnabled()
{
    // Draws once directly, since the event reports only later updates.
    showEquipped();
    StatsManager::OnStateUpdated.Subscribe(this, &TStatsViewer::showEquipped);
}

void TStatsViewer::OnDisabled()
{
    StatsManager::OnStateUpdated.Unsubscribe(this, &TStatsViewer::showEquipped);
}

void TStatsViewer::write(Text* o_Row, const Comparison& i_Comparison, std::string_view i_Unit)
{
    // The colour tag encloses the unit too, so number and unit share one colour.
    ShowText(o_Row,
             fmt::format("<color={}>{}{}</color>", i_Comparison.HexColor, FormatNumber(i_Comparison.Value), i_Unit));
}

void TStatsViewer::show(const Helpers::StatsData& i_Totals)
{
    const Helpers::StatsData& now = StatsManager::Instance()->GetStats();
    updateVisual(createComparison(now.Health, i_Totals.Health), createComparison(now.Stamina, i_Totals.Stamina),
                 createComparison(now.Damage, i_Totals.Damage), createComparison(now.CoolDown, i_Totals.CoolDown));
}

void TStatsViewer::showEquipped()
{
    // Comparing the totals with themselves makes each row neutral.
    show(StatsManager::Instance()->GetStats());
}
}
