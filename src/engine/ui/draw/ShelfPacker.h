#pragma once

#include <optional>
#include <vector>

/// Finds room for rectangles on a square page, in rows of similar height.
class ShelfPacker
{
public:
    struct Place
    {
        int X = 0;
        int Y = 0;
    };

    explicit ShelfPacker(int i_PageSize) : m_PageSize(i_PageSize) {}

    /// Nothing when the page has no room for it.
    std::optional<Place> Add(int i_Width, int i_Height);
    void Clear() { m_Shelves.clear(); }

private:
    struct Shelf
    {
        int Y = 0;
        int Height = 0;
        int Used = 0;
    };

    int m_PageSize;
    std::vector<Shelf> m_Shelves;
};
