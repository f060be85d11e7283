#include "devtools/editing/DataChange.h"

#include "engine/core/data/WholeSave.h"

#include <algorithm>

namespace
{
const Json Nothing;

const Json& ItemAt(const Json& i_List, size_t i_Index)
{
    return i_Index < i_List.Size() ? i_List.Items()[i_Index] : Nothing;
}

DataChange MemberOf(const DataChange& i_Change, std::string_view i_Key)
{
    return {i_Change.Before[i_Key], i_Change.After[i_Key], i_Change.Brief[i_Key]};
}

Json Unmarked(Json i_Value)
{
    i_Value.Remove(WholeSave::RecordMark);
    for (Json& item : i_Value.Items())
        item = Unmarked(std::move(item));
    return i_Value;
}

/// A record keeps the fields that a file doesn't name. A map, or an object of a named class, is read anew, so the file
/// must hold it already.
bool ApplyToMembers(const DataChange& i_Change, Json& io_Source)
{
    const auto& [before, after, brief] = i_Change;
    const bool isMerged = after.Find(WholeSave::RecordMark) && !after.Find("$type");
    if (!after.IsObject() || before.Keys() != after.Keys() || before["$type"] != after["$type"] ||
        !(io_Source.IsObject() || (io_Source.IsNull() && isMerged)))
        return false;
    for (const std::string& key : after.Keys())
    {
        if (before[key] == after[key])
            continue;
        Json member = io_Source[key];
        MemberOf(i_Change, key).ApplyTo(member);
        io_Source.Set(key, std::move(member));
    }
    return true;
}

/// A dictionary is saved as a list of keys and a list of values, and may be written as pairs.
bool ApplyToPairs(const DataChange& i_Change, Json& io_Source)
{
    const DataChange keys = MemberOf(i_Change, "m_KeyData");
    if (!io_Source.IsArray() || !keys.After.IsArray() || keys.Before != keys.After ||
        keys.After.Size() != io_Source.Size())
        return false;
    const auto [before, after, brief] = MemberOf(i_Change, "m_ValueData");
    for (size_t i = 0; i < io_Source.Size(); ++i)
        DataChange{ItemAt(before, i), ItemAt(after, i), ItemAt(brief, i)}.ApplyTo(io_Source.Items()[i].Items().back());
    return true;
}

/// An item that only moved takes its text with it. Lists of numbers are left out: they may be vectors or colours.
bool ApplyToItems(const DataChange& i_Change, Json& io_Source)
{
    const auto& [before, after, brief] = i_Change;
    if (!io_Source.IsArray() || !after.IsArray() || !before.IsArray() || before.Size() != io_Source.Size() ||
        std::ranges::none_of(before.Items(), &Json::IsObject))
        return false;
    Json items = Json::Array();
    for (size_t i = 0; i < after.Size(); ++i)
    {
        const Json& item = after.Items()[i];
        const auto same = static_cast<size_t>(std::ranges::find(before.Items(), item) - before.Items().begin());
        const size_t origin = ItemAt(before, i) == item || same == before.Size() ? i : same;
        items.Append(ItemAt(io_Source, origin));
        DataChange{ItemAt(before, origin), item, ItemAt(brief, i)}.ApplyTo(items.Items().back());
    }
    io_Source = std::move(items);
    return true;
}
}

void DataChange::ApplyTo(Json& io_Source) const
{
    if (Before != After && !ApplyToPairs(*this, io_Source) && !ApplyToMembers(*this, io_Source) &&
        !ApplyToItems(*this, io_Source))
        io_Source = Brief.IsNull() ? Unmarked(After) : Brief;
}
