/*
 * Reads and writes anchors and picks a pivot to suit them. One table of presets serves both
 * directions: a name is looked up to read, and exactly equal values are looked up to write.
 * Anchors that match no preset are written as four numbers.
 */
#include "engine/ui/Anchors.h"

#include "engine/core/data/Codec.h"

namespace
{
// Fractions count from the bottom left, so the top is y = 1.
constexpr std::pair<std::string_view, Anchors> Presets[] = {
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Stretch", {{0, 0}, {1, 1}}},
    {"TopStretch", {{0, 1}, {1, 1}}},
    {"MiddleStretch", {{0, 0.5f}, {1, 0.5f}}},
    {"BottomStretch", {{0, 0}, {1, 0}}},
    {"LeftStretch", {{0, 0}, {0, 1}}},
    {"CenterStretch", {{0.5f, 0}, {0.5f, 1}}},
    {"RightStretch", {{1, 0}, {1, 1}}},
};
}

Vector2 Anchors::NaturalPivot() const
{
    Vector2 pivot(0.5f);
    for (const int axis : {0, 1})
    {
        // TopStretch stretches in x, which stays at 0.5, and hangs on 1 in y, so its pivot is
        // (0.5, 1).
        if (!Stretches(axis) && (Min[axis] == 0.0f || Min[axis] == 1.0f))
            pivot[axis] = Min[axis];
    }
    return pivot;
}

void ReadValue(const DataReader& i_Data, Anchors& o_Value)
{
    const Json& value = i_Data.Value();
    if (value.IsText())
    {
        const auto* preset = std::ranges::find(Presets, value.Text(), &std::pair<std::string_view, Anchors>::first);
        if (i_Data.Expect(preset != std::end(Presets), "an anchor preset such as \"TopLeft\" or \"Stretch\""))
            o_Value = preset->second;
    }
    else if (value.Size() == 2)
    {
        // A point puts both corners in one place, so neither axis stretches.
        ReadValue(i_Data, o_Value.Min);
        o_Value.Max = o_Value.Min;
    }
    else
    {
        Vector4 corners(o_Value.Min, o_Value.Max);
        ReadValue(i_Data, corners);
        o_Value = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

Json WriteValue(const Anchors& i_Value)
{
    // The point [0.25, 1] matches no preset and is written as [0.25, 1, 0.25, 1].
    const auto* preset = std::ranges::find(Presets, i_Value, &std::pair<std::string_view, Anchors>::second);
    return preset != std::end(Presets) ? Json(preset->first) : WriteValue(Vector4(i_Value.Min, i_Value.Max));
}
