/*
 * Blends colours between timed keys and converts gradients to and from JSON. Evaluate searches
 * keys that must be sorted by time; the constructors see to that, and ReadValue builds its results
 * through them.
 */
#include "engine/core/math/Gradient.h"

#include "engine/core/data/Codec.h"

Gradient::Gradient(const Color& i_Start, const Color& i_End) : m_Keys{{0.0f, i_Start}, {1.0f, i_End}} {}

Gradient::Gradient(std::vector<GradientKey> i_Keys) : m_Keys(std::move(i_Keys))
{
    // Stable, so keys that share a time keep their given order and make a hard step there.
    std::ranges::stable_sort(m_Keys, {}, &GradientKey::Time);
}

Color Gradient::Evaluate(float i_Time) const
{
    if (m_Keys.empty())
        return Color::White;
    // Finds the first key strictly later than the time: with keys at 0, 0.5 and 1, a time of 0.5
    // starts from the middle key.
    const auto to = std::ranges::upper_bound(m_Keys, i_Time, {}, &GradientKey::Time);
    if (to == m_Keys.begin())
        return to->Value;
    const auto from = to - 1;
    if (to == m_Keys.end())
        return from->Value;
    return Lerp(from->Value, to->Value, Math::InverseLerp(from->Time, to->Time, i_Time));
}

void ReadValue(const DataReader& i_Data, Gradient& o_Value)
{
    const Json& value = i_Data.Value();
    // A leading number means the array is itself one colour. An empty array goes on to give a
    // gradient without keys.
    if (!value.IsArray() || (value.Size() > 0 && value.Items().front().IsNumber()))
    {
        Color color;
        ReadValue(i_Data, color);
        o_Value = Gradient(color, color);
        return;
    }

    std::vector<GradientKey> keys(value.Size());
    for (size_t i = 0; i < keys.size(); ++i)
    {
        const DataReader key = i_Data.Item(i);
        if (key.Value().IsArray() && key.Value().Size() == 2)
        {
            ReadValue(key.Item(0), keys[i].Time);
            ReadValue(key.Item(1), keys[i].Value);
        }
        else
        {
            // Three colours land at 0, 0.5 and 1. A lone one has a divisor of 0 and lands at 0.
            keys[i].Time = Math::SafeDivide(static_cast<float>(i), static_cast<float>(keys.size() - 1));
            ReadValue(key, keys[i].Value);
        }
    }
    o_Value = Gradient(std::move(keys));
}

Json WriteValue(const Gradient& i_Value)
{
    Json keys = Json::Array();
    for (const GradientKey& key : i_Value.Keys())
        keys.Append(Json::Array({key.Time, WriteValue(key.Value)}));
    return keys;
}
