#pragma once

#include <span>
#include <vector>

class DataReader;
class Json;

/// Tangents are slopes: value for each unit of time.
struct CurveKey
{
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;

    bool operator==(const CurveKey&) const = default;
};

/// A value over time, on cubic segments between keys.
///
/// Authored as a number (a constant) or a list of keys: `[time, value]` with flat tangents, `[time, value, slope]`, or
/// `[time, value, in, out]`. `{"Linear": [[time, value], ...]}` joins its points with straight lines.
class Curve
{
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> i_Keys);

    static Curve Constant(float i_Value);
    static Curve Linear(float i_StartTime, float i_StartValue, float i_EndTime, float i_EndValue);
    static Curve EaseInOut(float i_StartTime, float i_StartValue, float i_EndTime, float i_EndValue);
    /// Replaces the keys' tangents so that straight lines join them.
    static Curve Polyline(std::vector<CurveKey> i_Keys);

    /// Outside the keys the nearest one holds; a curve with none is 0.
    float Evaluate(float i_Time) const;

    /// In order of time.
    std::span<const CurveKey> Keys() const { return m_Keys; }
    bool IsEmpty() const { return m_Keys.empty(); }
    bool operator==(const Curve&) const = default;

private:
    std::vector<CurveKey> m_Keys;
};

void ReadValue(const DataReader& i_Data, Curve& o_Value);
Json WriteValue(const Curve& i_Value);
