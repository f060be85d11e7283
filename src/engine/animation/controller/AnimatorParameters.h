#pragma once

#include "engine/core/Tracked.h"

#include <optional>
#include <vector>

/// The values that game code has given an animator, by the hash of their names. Every controller that plays on the
/// animator reads them. A flag or a trigger is 1 while it is set.
class AnimatorParameters : public Tracked
{
public:
    std::optional<double> Find(int i_Name) const;
    void Set(int i_Name, double i_Value, bool i_IsTrigger = false);

    /// A trigger that a transition has used stays set until the step ends, so that all controllers see it.
    void MarkUsed(int i_Name);
    void ClearUsedTriggers();

private:
    struct Entry
    {
        int Name;
        double Value;
        bool IsTrigger;
        bool IsUsed;
    };

    std::vector<Entry> m_Entries;
};
