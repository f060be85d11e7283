#pragma once

#include "engine/core/math/Color.h"

#include <span>
#include <vector>

class DataReader;
class Json;

struct GradientKey
{
    float Time = 0.0f;
    Color Value;

    bool operator==(const GradientKey&) const = default;
};

/// A colour that changes over the times 0 to 1.
///
/// Authored as one colour, a list of evenly spread colours, or a list of `[time, colour]`.
class Gradient
{
public:
    Gradient() = default;
    Gradient(const Color& i_Start, const Color& i_End);
    explicit Gradient(std::vector<GradientKey> i_Keys);

    /// Outside the keys the nearest one holds; a gradient with none is white.
    Color Evaluate(float i_Time) const;

    /// In order of time.
    std::span<const GradientKey> Keys() const { return m_Keys; }
    bool IsEmpty() const { return m_Keys.empty(); }
    bool operator==(const Gradient&) const = default;

private:
    std::vector<GradientKey> m_Keys;
};

void ReadValue(const DataReader& i_Data, Gradient& o_Value);
Json WriteValue(const Gradient& i_Value);
