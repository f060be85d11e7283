/*
 * Builds mesh quads from rectangles and convex polygons. A shape becomes an outline of positions
 * with texture coordinates, is cut by the brush in the rectangle's space, mapped to the canvas,
 * cut by the clip there and then split into quads. The state set beforehand supplies the mapping,
 * clip, alpha and desaturation for what is drawn until it is replaced.
 */
#include "engine/ui/draw/UiPainter.h"

#include "engine/render/flat/FlatMesh.h"
#include "engine/ui/PlaneMapping.h"

namespace
{
/// A convex polygon whose corners hold a position in x and y and a texture coordinate in z and w.
struct Outline
{
    /// Each cut may add a corner: a brush has two, a clipping rectangle four.
    std::array<Vector4, UiPainter::MostCorners + 6> Corners;
    size_t Count = 0;

    void Cut(const HalfPlane& i_Keep)
    {
        const auto depth = [&](const Vector4& i_Corner) {
            return Dot(Vector2(i_Corner) - i_Keep.Point, i_Keep.Normal);
        };
        if (std::none_of(Corners.begin(), Corners.begin() + Count,
                         [&](const Vector4& i_At) { return depth(i_At) < 0; }))
            return;

        const Outline whole = *this;
        Count = 0;
        // Walks the edges of the copy: corners on the kept side stay, and an edge that crosses the
        // line gets a new corner there.
        for (size_t i = 0; i < whole.Count; ++i)
        {
            const Vector4& from = whole.Corners[i];
            const Vector4& to = whole.Corners[(i + 1) % whole.Count];
            if (depth(from) >= 0.0f)
                Add(from);
            // Depths of 3 and -1 cross at 3 / 4 of the way. One is negative and the other not, so
            // the divisor can't be zero. The texture coordinate moves along with the position.
            if ((depth(from) >= 0.0f) != (depth(to) >= 0.0f))
                Add(LerpUnclamped(from, to, depth(from) / (depth(from) - depth(to))));
        }
    }

    void Add(const Vector4& i_Corner)
    {
        if (Count < Corners.size())
            Corners[Count++] = i_Corner;
    }
};
}

float UiPainter::PixelsPerUnit() const
{
    const Matrix4 toScreen = m_CanvasToScreen * m_State.ToCanvas;
    const Vector2 origin = MapPoint(toScreen, Vector2(0.0f));
    return std::max(Distance(origin, MapPoint(toScreen, {1.0f, 0.0f})),
                    Distance(origin, MapPoint(toScreen, {0.0f, 1.0f})));
}

bool UiPainter::Shows(const Rect& i_Area) const
{
    // The bounds of a turned area are larger than the area, so true doesn't promise that something
    // shows.
    return !m_State.Clip || m_State.Clip->Overlaps(MapBounds(m_State.ToCanvas, i_Area));
}

void UiPainter::Quad(const Rect& i_Area, const Brush& i_Brush, const Rect& i_Part)
{
    const Vector2 corners[] = {i_Area.Min(), {i_Area.x, i_Area.YMax()}, i_Area.Max(), {i_Area.XMax(), i_Area.y}};
    Polygon(corners, i_Area, i_Brush, i_Part);
}

void UiPainter::Polygon(std::span<const Vector2> i_Corners, const Rect& i_Area, const Brush& i_Brush,
                        const Rect& i_Part)
{
    const float desaturation = Math::Clamp01(std::max(i_Brush.Desaturation, m_State.Desaturation));
    const Pixel tint = i_Brush.Tint.WithAlpha(i_Brush.Tint.a * m_State.Alpha).Bytes();
    // An empty area must stop here, since the corners are divided by its size below.
    if (tint.a == 0 || i_Area.IsEmpty())
        return;

    Outline outline;
    for (const Vector2& corner : i_Corners)
        outline.Add({corner, i_Brush.Region.UV.PointAt(i_Part.PointAt((corner - i_Area.Min()) / i_Area.Size()))});
    for (const HalfPlane& cut : i_Brush.Cuts)
        outline.Cut(cut);
    // The brush's cuts are in the rectangle's space and the clip is in the canvas's, so the
    // mapping has to come between them.
    for (Vector4& corner : std::span(outline.Corners).first(outline.Count))
        corner = {MapPoint(m_State.ToCanvas, corner), corner.z, corner.w};
    if (const std::optional<Rect>& clip = m_State.Clip)
    {
        outline.Cut({clip->Min(), {1.0f, 0.0f}});
        outline.Cut({clip->Min(), {0.0f, 1.0f}});
        outline.Cut({clip->Max(), {-1.0f, 0.0f}});
        outline.Cut({clip->Max(), {0.0f, -1.0f}});
    }

    const auto vertex = [&](size_t i_Index) {
        const Vector4& corner = outline.Corners[std::min(i_Index, outline.Count - 1)];
        return FlatVertex{{corner.x, corner.y, 0.0f}, {corner.z, corner.w}, tint,
                          i_Brush.Sharpness,          i_Brush.Bias,         desaturation};
    };
    // Fans out from corner 0. Five corners give 0 1 2 3 and 0 3 4 4, whose repeated corner makes
    // it a triangle; fewer than three give nothing.
    for (size_t i = 1; i + 1 < outline.Count; i += 2)
        m_Mesh.AddQuad(i_Brush.Region.Page, {vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)});
}
