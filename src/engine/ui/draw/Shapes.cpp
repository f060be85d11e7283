/*
 * Works out outlines and fitted rectangles from the arguments alone, keeping no state.
 */
#include "engine/ui/draw/Shapes.h"

std::array<Vector2, 4 * (CornerSteps + 1)> RoundedOutline(const Rect& i_Rect, float i_Radius)
{
    const float radius = std::min({i_Radius, i_Rect.width / 2.0f, i_Rect.height / 2.0f});
    const Rect centres = i_Rect.Expanded(Vector2(-radius));
    std::array<Vector2, 4 * (CornerSteps + 1)> points;
    for (int i = 0; i < int(points.size()); ++i)
    {
        const int corner = i / (CornerSteps + 1);
        const float angle = (float(corner) + float(i % (CornerSteps + 1)) / CornerSteps) * Math::Pi / 2.0f;
        // Corners 0 to 3 are bottom left, top left, top right and bottom right. Point 8 starts
        // corner 1 at 90 degrees, straight left of its centre.
        points[i] = centres.PointAt(Vector2(corner >= 2, corner == 1 || corner == 2)) -
                    Vector2(std::sin(angle), std::cos(angle)) * radius;
    }
    return points;
}

Rect FitAspect(const Rect& i_Area, const Vector2& i_PictureSize)
{
    const Vector2 scales = SafeDivide(i_Area.Size(), i_PictureSize);
    // A square of 50 in an area of 200 by 100 has scales 4 and 2, and becomes 100 by 100.
    const Vector2 size = i_PictureSize * std::min(scales.x, scales.y);
    return Rect::FromMinSize(i_Area.Center() - size / 2.0f, size);
}
