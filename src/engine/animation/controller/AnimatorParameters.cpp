/*
 * Keeps one entry for each parameter name in a plain list that is searched from the front.
 */
#include "engine/animation/controller/AnimatorParameters.h"

#include <algorithm>

std::optional<double> AnimatorParameters::Find(int i_Name) const
{
    const auto entry = std::ranges::find(m_Entries, i_Name, &Entry::Name);
    return entry == m_Entries.end() ? std::nullopt : std::optional(entry->Value);
}

// Replaces the whole entry, including its used mark, so a trigger that is set again after its use
// survives the next `ClearUsedTriggers`.
void AnimatorParameters::Set(int i_Name, double i_Value, bool i_IsTrigger)
{
    const auto entry = std::ranges::find(m_Entries, i_Name, &Entry::Name);
    (entry == m_Entries.end() ? m_Entries.emplace_back() : *entry) = {i_Name, i_Value, i_IsTrigger, false};
}

void AnimatorParameters::MarkUsed(int i_Name)
{
    const auto entry = std::ranges::find(m_Entries, i_Name, &Entry::Name);
    if (entry != m_Entries.end())
        entry->IsUsed = true;
}

void AnimatorParameters::ClearUsedTriggers()
{
    // Plain values may be marked as used as well, but only triggers fall back to 0.
    for (Entry& entry : m_Entries)
        if (entry.IsTrigger && entry.IsUsed)
            entry.Value = 0.0;
}
