#pragma once

#include "engine/core/Callback.h"
#include "engine/core/WorldLocal.h"

#include <memory>
#include <vector>

/// Counts the subscriptions of all events, to find receivers that pile up.
struct EventCensus
{
    EventCensus() { ++s_Receivers; }
    EventCensus(const EventCensus&) : EventCensus() {}
    EventCensus& operator=(const EventCensus&) = default;
    ~EventCensus() { --s_Receivers; }

    static inline int s_Receivers = 0;
};

/// A multicast event. A raise calls, in subscription order, the receivers that were subscribed when it began, and
/// skips those that are gone. Raising allocates nothing.
template <class... Args>
class Event
{
public:
    using Receiver = Callback<Args...>;

    void Subscribe(Receiver i_Receiver)
    {
        List& list = edit();
        std::erase_if(list, [](const Entry& i_Entry) { return !i_Entry.Call; });
        list.push_back({std::move(i_Receiver), {}});
    }

    /// Removes the latest subscription that equals it, if any.
    void Unsubscribe(const Receiver& i_Receiver)
    {
        for (size_t i = m_List ? m_List->size() : 0; i-- > 0;)
        {
            if ((*m_List)[i].Call == i_Receiver)
            {
                List& list = edit();
                list.erase(list.begin() + static_cast<ptrdiff_t>(i));
                return;
            }
        }
    }

    template <class T, class F>
    void Subscribe(T* i_Object, F i_Function)
    {
        Subscribe(Receiver(i_Object, std::move(i_Function)));
    }

    template <class T, class F>
    void Unsubscribe(T* i_Object, F i_Function)
    {
        Unsubscribe(Receiver(i_Object, i_Function));
    }

    /// Removes every subscription made with this object, lambdas too.
    void UnsubscribeAll(const void* i_Object)
    {
        std::erase_if(edit(), [i_Object](const Entry& i_Entry) { return i_Entry.Call.Receiver() == i_Object; });
    }

    void Clear() { m_List.reset(); }
    bool IsEmpty() const { return !m_List || m_List->empty(); }

    void Raise(Args... i_Args) const
    {
        if (const std::shared_ptr<List> snapshot = m_List)
            for (const Entry& entry : *snapshot)
                entry.Call(i_Args...);
    }

private:
    struct Entry
    {
        Receiver Call;
        [[no_unique_address]] EventCensus Census;
    };
    using List = std::vector<Entry>;

    /// A raise in progress keeps the old list.
    List& edit()
    {
        if (m_List.use_count() != 1)
            m_List = std::make_shared<List>(m_List ? *m_List : List{});
        return *m_List;
    }

    std::shared_ptr<List> m_List;
};

/// An event of static storage; it loses its receivers when the world ends.
template <class... Args>
class StaticEvent final : public Event<Args...>, WorldState
{
    void reset() override { this->Clear(); }
};
