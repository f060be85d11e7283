/*
 * Gives each tracked object a slot in a shared table and writes a fresh id there; Untrack vacates
 * the slot for reuse, and the next object in it gets a higher id.
 */
#include "engine/core/Tracked.h"

#include <vector>

namespace
{
constexpr int Vacant = -1;

struct Slots
{
    std::vector<int> Ids{Vacant}; ///< Slot 0 is the empty handle's.
    std::vector<uint32_t> Free;
    int LastId = 0;
};

Slots& GetSlots()
{
    static Slots& slots = *new Slots; // Never destroyed: static objects may be tracked too.
    return slots;
}
}

constinit const int* Tracked::s_IdInSlot = &Vacant;

Tracked::Tracked()
{
    Slots& slots = GetSlots();
    if (slots.Free.empty())
    {
        slots.Free.push_back(static_cast<uint32_t>(slots.Ids.size()));
        slots.Ids.push_back(Vacant);
        // Growth may move the vector's storage, so the shared pointer is taken anew.
        s_IdInSlot = slots.Ids.data();
    }
    m_Slot = slots.Free.back();
    slots.Free.pop_back();
    m_Id = slots.Ids[m_Slot] = ++slots.LastId;
}

Tracked::~Tracked()
{
    Untrack();
}

void Tracked::Untrack()
{
    // Slot 0 means already untracked, which makes a second call harmless.
    if (m_Slot == 0)
        return;
    Slots& slots = GetSlots();
    slots.Ids[m_Slot] = Vacant;
    slots.Free.push_back(m_Slot);
    m_Slot = 0;
}
