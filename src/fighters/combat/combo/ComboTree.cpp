/*
 * Finds the step that follows a given combo id, from an ordered list and an optional take-down
 * that has its own fixed id.
 */
#include "fighters/combat/combo/ComboTree.h"

#include "fighters/combat/strike/Strike.h"

namespace Ravix::Game::Combats::Combo
{
REGISTER_TYPE(ComboTree);

void ComboTree::Describe(Fields<ComboTree>& i_Fields)
{
    i_Fields.Add("m_TakeDown", &ComboTree::m_TakeDown).Add("m_Combo", &ComboTree::m_Combo);
}

const ComboItem* ComboTree::Get(int i_ID) const
{
    if (i_ID == NODE_TAKEDOWN)
        return TakeDown();
    return i_ID >= 0 && i_ID < ComboLength() ? &m_Combo[i_ID] : nullptr;
}

int ComboTree::EvaluateTap(int i_PreviousID, const Input::ActionInput& i_Input, const Commands::Args& i_Args) const
{
    const ComboItem* previous = Get(i_PreviousID);
    const bool followsKnockDown = previous && previous->GetStrike() && previous->GetStrike()->IsKnockDown();
    // The take-down depends on its conditions alone; its key and delay aren't compared with the
    // press.
    if (evaulateTakeDown(i_Args) && !followsKnockDown)
        return NODE_TAKEDOWN;

    // NODE_INVALID is -1, so the search from it begins at step 0. With three steps, id 2 leads to
    // 3, which names no step, so the combo ends instead of wrapping round.
    const ComboItem* next = Get(i_PreviousID + 1);
    return next && next->EvaluateTap(i_Input) && next->EvaluateConditions(i_Args) ? i_PreviousID + 1 : NODE_INVALID;
}

bool ComboTree::evaulateTakeDown(const Commands::Args& i_Args) const
{
    return m_TakeDown && m_TakeDown->EvaluateConditions(i_Args);
}
}
