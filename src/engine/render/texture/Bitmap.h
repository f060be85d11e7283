#pragma once

#include "engine/core/math/Color.h"

#include <span>
#include <vector>

/// Red, green, blue and straight alpha, a byte each.
using Pixel = glm::u8vec4;

/// A picture in main memory. Row 0 is the bottom one.
class Bitmap
{
public:
    Bitmap() = default;
    Bitmap(int i_Width, int i_Height, Pixel i_Fill = Pixel(0));

    /// Nothing for bytes that are no picture file, or one too large to draw; the problem then says why. What it
    /// allocates is bounded by the file's size and the largest picture that it takes.
    static std::optional<Bitmap> Decode(std::string_view i_Bytes, std::string* o_Problem = nullptr);
    /// The width and height that a picture file gives in its header, from its header alone; nothing for bytes that
    /// Decode would refuse for what their header says, and the problem then says why.
    static std::optional<Vector2Int> Measure(std::string_view i_Bytes, std::string* o_Problem = nullptr);
    /// False when the bitmap is empty or the file can't be written.
    [[nodiscard]] bool SavePng(const std::string& i_Path) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool IsEmpty() const { return m_Pixels.empty(); }

    Pixel& At(int i_X, int i_Y) { return m_Pixels[static_cast<size_t>(i_Y) * m_Width + i_X]; }
    const Pixel& At(int i_X, int i_Y) const { return m_Pixels[static_cast<size_t>(i_Y) * m_Width + i_X]; }
    std::span<Pixel> Pixels() { return m_Pixels; }
    std::span<const Pixel> Pixels() const { return m_Pixels; }

    /// Copies the source in with its bottom left corner at the given place, leaving out what falls outside.
    void Paste(const Bitmap& i_Source, int i_X, int i_Y);

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};
