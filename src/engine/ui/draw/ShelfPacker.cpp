/*
 * Stacks shelves along the page's Y and fills each one along X, choosing the least tall shelf that
 * still fits.
 */
#include "engine/ui/draw/ShelfPacker.h"

std::optional<ShelfPacker::Place> ShelfPacker::Add(int i_Width, int i_Height)
{
    if (i_Width > m_PageSize)
        return std::nullopt;

    Shelf* best = nullptr;
    for (Shelf& shelf : m_Shelves)
    {
        if (shelf.Height >= i_Height && shelf.Used + i_Width <= m_PageSize && (!best || shelf.Height < best->Height))
            best = &shelf;
    }

    const int top = m_Shelves.empty() ? 0 : m_Shelves.back().Y + m_Shelves.back().Height;
    const int height = (i_Height + 7) / 8 * 8;
    // A height of 13 rounds up to 16, so a shelf above 21 is wasteful; it is still used when the
    // page has no room for a new one.
    const bool wasteful = best && best->Height > height + height / 3;
    if ((!best || wasteful) && top + height <= m_PageSize)
        best = &m_Shelves.emplace_back(Shelf{top, height, 0});
    if (!best)
        return std::nullopt;

    best->Used += i_Width;
    return Place{best->Used - i_Width, best->Y};
}
