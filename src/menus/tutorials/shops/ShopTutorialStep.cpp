/*
 * Runs the life of a step: showing it resets the watch and lets the subclass choose a target, and
 * hiding it cancels what is pending.
 */
#include "menus/tutorials/shops/ShopTutorialStep.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/HighlightMask.h"

namespace Ravix::Game::Tutorials
{
void ShopTutorialStep::Describe(Fields<ShopTutorialStep>& i_Fields)
{
    i_Fields.Add("m_Unmask", &ShopTutorialStep::m_Unmask);
}

void ShopTutorialStep::OnEnabled()
{
    m_Watch.Restart();
    m_IsStuck = false;
    // Comes before onActivate, so a step that finds no target doesn't keep the hole of its last
    // showing.
    setMaskTarget(nullptr);
    onActivate();
}

void ShopTutorialStep::OnDisabled()
{
    CancelCalls();
    onDeactivate();
}

void ShopTutorialStep::setMaskTarget(RectTransform* i_Target)
{
    if (m_Unmask)
        m_Unmask->SetTarget(i_Target);
}

void ShopTutorialStep::watch(RectTransform* i_Target, float i_Seconds, const Event<>& i_OnWatched)
{
    setMaskTarget(i_Target);
    const auto finish = [&i_OnWatched] { i_OnWatched.Raise(); };
    // Unscaled time lets the step go on while the game's time is stopped.
    CallLater(i_Seconds, finish, eClock::Unscaled);
}
}
