#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/math/Random.h"

#include <algorithm>
#include <vector>

/// Operations on lists, sequences and dictionaries. The lazy ones are in LazySequence.h.
namespace RavixSDK::RavixLinqExtensions
{
template <class T>
void AddIfUnique(std::vector<T>& o_List, const std::type_identity_t<T>& i_Element)
{
    if (std::find(o_List.begin(), o_List.end(), i_Element) == o_List.end())
        o_List.push_back(i_Element);
}

/// Removes the first equal element, if any.
template <class T>
void RemoveIfNotUnqiue(std::vector<T>& o_List, const std::type_identity_t<T>& i_Element)
{
    if (const auto found = std::find(o_List.begin(), o_List.end(), i_Element); found != o_List.end())
        o_List.erase(found);
}

template <class List>
bool IsNullOrEmpty(const List* i_List)
{
    return !i_List || std::empty(*i_List);
}

template <class List, class T>
void Populate(List& o_List, const T& i_Item)
{
    std::fill(std::begin(o_List), std::end(o_List), i_Item);
}

/// Does nothing when an index is out of range.
template <class List>
void Swap(List& o_List, int i_First, int i_Second)
{
    if (std::min(i_First, i_Second) >= 0 && std::max(i_First, i_Second) < std::ssize(o_List))
        std::iter_swap(std::begin(o_List) + i_First, std::begin(o_List) + i_Second);
}

/// Moves the matching elements by the offset, one after another, and stops at the first that would leave the list.
template <class T, class Predicate>
void Move(std::vector<T>& o_List, Predicate i_ItemSelector, int i_Offset)
{
    std::vector<T> matches;
    std::copy_if(o_List.begin(), o_List.end(), std::back_inserter(matches), i_ItemSelector);
    for (const T& match : matches)
    {
        const auto found = std::find(o_List.begin(), o_List.end(), match);
        const std::ptrdiff_t to = found - o_List.begin() + i_Offset;
        if (found == o_List.end() || to < 0 || to >= std::ssize(o_List))
            return;
        T item = std::move(*found);
        o_List.erase(found);
        o_List.insert(o_List.begin() + to, std::move(item));
    }
}

template <class List>
void Shuffle_Ravix(List& o_List)
{
    const int count = static_cast<int>(std::size(o_List));
    for (int i = 0; i < count - 1; ++i)
        Swap(o_List, i, Random::Range(i, count));
}

/// One of the matching elements, each as likely, in a single pass; a default value when none matches.
template <class Sequence, class Predicate>
auto RandomOrDefault(const Sequence& i_Sequence, Predicate i_Predicate)
{
    std::remove_cvref_t<decltype(*std::begin(i_Sequence))> choice{};
    int count = 0;
    for (const auto& element : i_Sequence)
    {
        if (i_Predicate(element) && Random::Value() <= 1.0f / static_cast<float>(++count))
            choice = element;
    }
    return choice;
}

template <class Sequence>
auto RandomOrDefault(const Sequence& i_Sequence)
{
    return RandomOrDefault(i_Sequence, [](const auto&) { return true; });
}

template <class Key, class Value>
std::vector<Key> GetDictionartTKeyValues(const OrderedMap<Key, Value>& i_Dictionary)
{
    std::vector<Key> keys;
    for (const auto& entry : i_Dictionary)
        keys.push_back(entry.first);
    return keys;
}

template <class Key, class Value>
std::vector<Value> GetDictionartTValues(const OrderedMap<Key, Value>& i_Dictionary)
{
    std::vector<Value> values;
    for (const auto& entry : i_Dictionary)
        values.push_back(entry.second);
    return values;
}

/// Adds the pairs of the first dictionary to the second and returns that. A key that it has already keeps its value.
template <class Key, class Value>
OrderedMap<Key, Value>& Merge2Dictionaries(const OrderedMap<Key, Value>& i_From, OrderedMap<Key, Value>& o_Into)
{
    for (const auto& [key, value] : i_From)
    {
        if (!o_Into.Contains(key))
            o_Into.Set(key, value);
    }
    return o_Into;
}
}
