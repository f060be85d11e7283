/*
 * Reads a clock choice from content, as a named field or as a bare value.
 */
#include "framework/time/TimeMode.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Commands
{
void TimeMode::Describe(Fields<TimeMode>& i_Fields)
{
    i_Fields.Add("m_UpdateTime", &TimeMode::m_UpdateTime);
}

void TimeMode::FromShorthand(const DataReader& i_Data)
{
    ReadValue(i_Data, m_UpdateTime);
}
}
