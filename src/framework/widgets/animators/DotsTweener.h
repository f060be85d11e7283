/*
 * Enabling starts a coroutine that starts the listed movers in order, waiting m_Interval seconds
 * after each entry, and disabling stops the rest of the row.
 */
#pragma once

#include "engine/scene/Component.h"

namespace SelvorSDKSlim
{
class Mover;
}

/// Starts a row of movers one after another.
class DotsTweener : public Component
{
public:
    static void Describe(Fields<DotsTweener>& i_Fields);

    void OnEnabled() override { StartRoutine(startRow()); }
    void OnDisabled() override { StopAllRoutines(); }

private:
    Routine startRow();

    std::vector<Handle<SelvorSDKSlim::Mover>> m_Movers;
    float m_Interval = 0.2f;
};
