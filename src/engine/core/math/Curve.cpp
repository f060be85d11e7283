/*
 * Builds curves from keys, evaluates them, and converts them from and to JSON. The constructor
 * puts the keys in order of time, and both the search in `Evaluate` and the slopes in `Polyline`
 * depend on that order. Reading builds the complete key list first, so one malformed key leaves
 * the target curve as it was.
 */
#include "engine/core/math/Curve.h"

#include "engine/core/data/Codec.h"
#include "engine/core/math/Scalar.h"

namespace
{
std::optional<std::vector<CurveKey>> ReadKeys(const DataReader& i_Data)
{
    if (!i_Data.Expect(i_Data.Value().IsArray(), "a list of keys"))
        return std::nullopt;

    std::vector<CurveKey> keys;
    for (size_t i = 0; i < i_Data.Value().Size(); ++i)
    {
        const Json& key = i_Data.Value().Items()[i];
        const bool isKey =
            key.IsArray() && key.Size() >= 2 && key.Size() <= 4 && std::ranges::all_of(key.Items(), &Json::IsNumber);
        if (!i_Data.Item(i).Expect(isKey, "a time, a value and up to two slopes"))
            return std::nullopt;
        const auto part = [&](size_t i_Index) { return static_cast<float>(key.Items()[i_Index].Number()); };
        // A single slope serves both sides: with three parts the last index is 2, so `part(2)`
        // fills both tangents, while with four the last is 3.
        keys.push_back(key.Size() == 2 ? CurveKey{part(0), part(1)}
                                       : CurveKey{part(0), part(1), part(2), part(key.Size() - 1)});
    }
    return keys;
}
}

Curve::Curve(std::vector<CurveKey> i_Keys) : m_Keys(std::move(i_Keys))
{
    // Stable, so that keys at the same time keep their given order and form a step: with `[1, 0]`
    // then `[1, 5]`, time 1 gives 5.
    std::ranges::stable_sort(m_Keys, {}, &CurveKey::Time);
}

Curve Curve::Constant(float i_Value)
{
    return Curve(std::vector{CurveKey{0.0f, i_Value}});
}

Curve Curve::Linear(float i_StartTime, float i_StartValue, float i_EndTime, float i_EndValue)
{
    return Polyline({{i_StartTime, i_StartValue}, {i_EndTime, i_EndValue}});
}

Curve Curve::EaseInOut(float i_StartTime, float i_StartValue, float i_EndTime, float i_EndValue)
{
    // Tangents left at 0 make the curve start and end level.
    return Curve({{i_StartTime, i_StartValue}, {i_EndTime, i_EndValue}});
}

Curve Curve::Polyline(std::vector<CurveKey> i_Keys)
{
    Curve curve(std::move(i_Keys));
    for (std::size_t i = 1; i < curve.m_Keys.size(); ++i)
    {
        CurveKey& from = curve.m_Keys[i - 1];
        CurveKey& to = curve.m_Keys[i];
        // Points (0, 0) and (2, 6) get slope 3 on the sides that face each other. Keys at the same
        // time have no span between them, hence `SafeDivide`.
        from.OutTangent = to.InTangent = Math::SafeDivide(to.Value - from.Value, to.Time - from.Time);
    }
    return curve;
}

float Curve::Evaluate(float i_Time) const
{
    if (m_Keys.empty())
        return 0.0f;
    // Finds the first key strictly later than the time, so the span divided by below cannot be
    // zero, even where keys share a time.
    const auto to = std::ranges::upper_bound(m_Keys, i_Time, {}, &CurveKey::Time);
    if (to == m_Keys.begin())
        return to->Value;
    const auto from = to - 1;
    if (to == m_Keys.end())
        return from->Value;

    const float span = to->Time - from->Time;
    const float t = (i_Time - from->Time) / span;
    // `SmoothStep` alone is the cubic with level ends; this adds the tangents' share, which
    // vanishes at both keys. From (0, 0) to (1, 1) with slopes of 1, t = 0.25 gives 0.15625 +
    // 0.09375 = 0.25, a point on the straight line.
    const float lean = t * (1.0f - t) * span * ((1.0f - t) * from->OutTangent - t * to->InTangent);
    return Math::SmoothStep(from->Value, to->Value, t) + lean;
}

void ReadValue(const DataReader& i_Data, Curve& o_Value)
{
    const Json& value = i_Data.Value();
    const bool isLinear = value.Size() == 1 && value.Find("Linear");
    if (value.IsNumber())
        o_Value = Curve::Constant(static_cast<float>(value.Number()));
    else if (auto keys = isLinear ? ReadKeys(i_Data.Member("Linear")) : ReadKeys(i_Data))
        o_Value = isLinear ? Curve::Polyline(std::move(*keys)) : Curve(std::move(*keys));
}

Json WriteValue(const Curve& i_Value)
{
    Json keys = Json::Array();
    for (const CurveKey& key : i_Value.Keys())
    {
        // Slopes are written out as numbers, so a curve read from `Linear` is saved as plain keys
        // with tangents, and a constant 3 as `[[0, 3]]`.
        const bool isFlat = key.InTangent == 0.0f && key.OutTangent == 0.0f;
        keys.Append(isFlat ? Json::Array({key.Time, key.Value})
                           : Json::Array({key.Time, key.Value, key.InTangent, key.OutTangent}));
    }
    return keys;
}
