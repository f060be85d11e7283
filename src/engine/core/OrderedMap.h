#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

/// A small map that is walked in the order of its slots: a new key takes the most recently freed slot, or else a new
/// one at the end, and a key set again keeps its place. Keys need only ==, as a look-up walks the slots. Removing
/// during a walk is safe.
template <typename Key, typename Value>
class OrderedMap
{
public:
    using Entry = std::pair<Key, Value>;

    template <typename Slot, typename Item>
    class Iterator
    {
    public:
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(Slot* i_At, Slot* i_End) : m_At(i_At), m_End(i_End) { skipFree(); }

        Item& operator*() const { return **m_At; }
        Item* operator->() const { return &**m_At; }
        bool operator==(const Iterator&) const = default;

        Iterator& operator++()
        {
            ++m_At;
            skipFree();
            return *this;
        }

        Iterator operator++(int)
        {
            const Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        void skipFree()
        {
            while (m_At != m_End && !*m_At)
                ++m_At;
        }

        Slot* m_At = nullptr;
        Slot* m_End = nullptr;
    };

    using iterator = Iterator<std::optional<Entry>, Entry>;
    using const_iterator = Iterator<const std::optional<Entry>, const Entry>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> i_Entries)
    {
        for (const auto& [key, value] : i_Entries)
            Set(key, value);
    }

    /// Null for a missing key. The pointer lasts until the next key is added.
    const Value* Find(const Key& i_Key) const
    {
        const std::size_t slot = slotOf(i_Key);
        return slot < m_Slots.size() ? &m_Slots[slot]->second : nullptr;
    }
    Value* Find(const Key& i_Key) { return const_cast<Value*>(std::as_const(*this).Find(i_Key)); }
    bool Contains(const Key& i_Key) const { return Find(i_Key) != nullptr; }

    Value& Set(const Key& i_Key, Value i_Value)
    {
        if (Value* present = Find(i_Key))
            return *present = std::move(i_Value);
        if (m_FreeSlots.empty())
        {
            Value& added = m_Slots.emplace_back(Entry(i_Key, std::move(i_Value)))->second;
            // Every slot may be freed, and room for that is taken while adding, so that removing never allocates.
            m_FreeSlots.reserve(m_Slots.capacity());
            return added;
        }

        const std::size_t slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
        return m_Slots[slot].emplace(i_Key, std::move(i_Value)).second;
    }

    /// Adds a default value under a missing key.
    Value& operator[](const Key& i_Key)
    {
        Value* present = Find(i_Key);
        return present ? *present : Set(i_Key, Value{});
    }

    /// Whether the key was there.
    bool Remove(const Key& i_Key)
    {
        const std::size_t slot = slotOf(i_Key);
        if (slot == m_Slots.size())
            return false;
        m_Slots[slot].reset();
        m_FreeSlots.push_back(slot);
        return true;
    }

    void Clear()
    {
        m_Slots.clear();
        m_FreeSlots.clear();
    }

    std::size_t Size() const { return m_Slots.size() - m_FreeSlots.size(); }
    bool IsEmpty() const { return Size() == 0; }

    iterator begin() { return {m_Slots.data(), m_Slots.data() + m_Slots.size()}; }
    iterator end() { return {m_Slots.data() + m_Slots.size(), m_Slots.data() + m_Slots.size()}; }
    const_iterator begin() const { return {m_Slots.data(), m_Slots.data() + m_Slots.size()}; }
    const_iterator end() const { return {m_Slots.data() + m_Slots.size(), m_Slots.data() + m_Slots.size()}; }

private:
    /// The number of slots for a missing key.
    std::size_t slotOf(const Key& i_Key) const
    {
        const auto holdsKey = [&](const std::optional<Entry>& i_Slot) { return i_Slot && i_Slot->first == i_Key; };
        return static_cast<std::size_t>(std::find_if(m_Slots.begin(), m_Slots.end(), holdsKey) - m_Slots.begin());
    }

    std::vector<std::optional<Entry>> m_Slots;
    std::vector<std::size_t> m_FreeSlots;
};
