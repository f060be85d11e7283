/*
 * Evaluates single conditions with their sign, and lists of them as "and" or "or".
 */
#include "sequencing/conditions/Condition.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/World.h"

namespace Ravix::Commands
{
void Condition::Describe(Fields<Condition>& i_Fields)
{
    i_Fields.Base<PolymorphicObject>().Add("m_Sign", &Condition::m_Sign);
}

bool Condition::Check(const Args& i_Args) const
{
    if (!IsEnabled())
        return m_Sign;
    if (BreakPoint())
        World::RequestDebugPause();
    // Equality applies the sign: a test that gives false with a false sign passes.
    return Run(i_Args) == m_Sign;
}

bool ConditionList::Check(const Args& i_Args, eCheckMode i_Mode) const
{
    if (i_Mode != eCheckMode::And && i_Mode != eCheckMode::Or)
    {
        Log::Error("The argument {} is out of range", "i_Mode");
        return false;
    }
    // "Or" is settled by the first true and "and" by the first false. If nothing settles it, the
    // opposite holds, so an empty list passes "and" but fails "or". Null entries are skipped.
    const bool deciding = i_Mode == eCheckMode::Or;
    for (const auto& condition : All())
        if (condition && condition->Check(i_Args) == deciding)
            return deciding;
    return !deciding;
}
}
