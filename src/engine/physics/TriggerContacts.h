#pragma once

#include "engine/physics/Collider.h"

/// Remembers which colliders are inside which triggers, and tells their listeners when that changes.
class TriggerContacts
{
public:
    TriggerContacts();

    /// Notes a pair that overlaps in this step.
    void Found(Collider& i_Trigger, Collider& i_Other);
    /// Compares this step's pairs with the last's: exits first, then enters, each in creation order.
    void Announce();
    /// Ends the contacts of a collider that is going away.
    void Drop(const Collider& i_Collider);

private:
    struct Pair
    {
        std::pair<int, int> Key() const { return {Trigger.Id(), Other.Id()}; }
        bool operator<(const Pair& i_Other) const { return Key() < i_Other.Key(); }

        Handle<Collider> Trigger;
        Handle<Collider> Other;
    };

    void endWhere(FunctionRef<bool(const Pair&)> i_IsOver);

    std::vector<Pair> m_Found;
    std::vector<Pair> m_Touching; ///< Sorted.
};
