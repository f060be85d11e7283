#pragma once

#include "engine/core/math/Vector.h"

class DataReader;
class Json;

/// The fractions of its parent's rectangle that a rectangle's corners hang on. On an axis where the two differ, it
/// stretches with the parent.
struct Anchors
{
    Vector2 Min{0.5f};
    Vector2 Max{0.5f};

    bool Stretches(int i_Axis) const { return Min[i_Axis] != Max[i_Axis]; }

    /// The side or corner that it hangs on, else the middle.
    Vector2 NaturalPivot() const;

    bool operator==(const Anchors&) const = default;
};

/// A preset's name ("TopLeft", "Stretch", ...), a point [x, y], or [min x, min y, max x, max y].
void ReadValue(const DataReader& i_Data, Anchors& o_Value);
Json WriteValue(const Anchors& i_Value);
