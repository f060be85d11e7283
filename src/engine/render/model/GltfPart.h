#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

/// Whether an index that a file gives names an item of the list.
template <typename List>
bool Has(const List& i_List, int i_Index)
{
    return i_Index >= 0 && static_cast<size_t>(i_Index) < i_List.size();
}

/// A part in a warning: by its name, or by its place where it has none ("meshes[3]").
inline std::string GltfLabel(std::string_view i_List, std::string_view i_Kind, const std::string& i_Name,
                             size_t i_Index)
{
    return i_Name.empty() ? fmt::format("{}[{}]", i_List, i_Index) : fmt::format("{} \"{}\"", i_Kind, i_Name);
}
