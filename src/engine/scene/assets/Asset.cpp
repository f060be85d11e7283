/*
 * Builds the path by which an asset can be referred to and matches such references against the
 * asset and its parts.
 */
#include "engine/scene/assets/Asset.h"

#include <algorithm>

std::string Asset::Path() const
{
    if (!m_Whole)
        return m_Path;
    const std::string file = m_Whole->Path();
    return m_Name.empty() || file.empty() ? file : file + "#" + m_Name;
}

bool Asset::Offer(std::string_view i_Part, ReferenceTaker i_Take)
{
    // Without a part name the asset itself comes first, then its parts in order; with "Grip", just
    // the parts of that name.
    return (i_Part.empty() && i_Take(*this)) || std::ranges::any_of(m_Parts, [&](const auto& i_Each) {
               return (i_Part.empty() || i_Each->m_Name == i_Part) && i_Take(*i_Each);
           });
}

Asset* Asset::addPart(std::unique_ptr<Asset> i_Part, std::string i_Name)
{
    i_Part->m_Whole = this;
    i_Part->m_Name = std::move(i_Name);
    return m_Parts.emplace_back(std::move(i_Part)).get();
}
