#pragma once

#include <cstdint>

/// Base of whatever a `Handle` can refer to. A plain class derives from it to own routines and to be skipped by
/// events and tweens once it is gone. A copy has an identity of its own.
class Tracked
{
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// Positive, rising in creation order, and never reused.
    int InstanceId() const { return m_Id; }

protected:
    /// Empties every handle now, so that nothing reaches the object while its destructors run.
    void Untrack();

private:
    template <class>
    friend class Handle;

    static const int* s_IdInSlot;

    uint32_t m_Slot = 0;
    int m_Id = 0;
};
