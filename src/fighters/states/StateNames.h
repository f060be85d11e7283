/*
 * Turns state names into ids and back for a table that derives from StateNames and passes itself
 * as the parameter. Nothing is stored: each look-up hashes the names of the table again. The names
 * it returns are views into the table's static list, so they stay valid, and the hashes must
 * differ within a table for an id to lead back to its own name.
 */
#pragma once

#include "engine/animation/NameHash.h"
#include "engine/core/OrderedMap.h"

#include <optional>
#include <span>
#include <vector>

namespace Ravix::Game::StateMachines
{
/// Look-ups between the states that `Table::Names` lists and their ids, which are the hashes of those names.
template <class Table>
struct StateNames
{
    static std::span<const std::string_view> AllStateNames() { return Table::Names; }

    static OrderedMap<std::string_view, int> StateDictionary()
    {
        OrderedMap<std::string_view, int> ids;
        for (const std::string_view name : Table::Names)
            ids.Set(name, NameHash(name));
        return ids;
    }

    static OrderedMap<int, std::string_view> InvertedStateDictionary()
    {
        OrderedMap<int, std::string_view> names;
        for (const std::string_view name : Table::Names)
            names.Set(NameHash(name), name);
        return names;
    }

    static std::optional<int> GetStateID(std::string_view i_Name)
    {
        // Any text has a hash, so the list is searched first; otherwise a name such as "Jump
        // State" would get an id that belongs to no state.
        const bool isListed = std::ranges::find(Table::Names, i_Name) != std::end(Table::Names);
        return isListed ? std::optional(NameHash(i_Name)) : std::nullopt;
    }

    /// Empty for an unknown id.
    static std::string_view GetStateName(int i_ID)
    {
        // Hashes the names one by one until one matches the id.
        const auto found = std::ranges::find(Table::Names, i_ID, NameHash);
        return found != std::end(Table::Names) ? *found : std::string_view();
    }

    static std::vector<std::string_view> GetIDNames(std::span<const int> i_IDs)
    {
        std::vector<std::string_view> names;
        // An unknown id adds an empty name, so the result keeps the length and order of the ids.
        for (const int id : i_IDs)
            names.push_back(GetStateName(id));
        return names;
    }
};
}
