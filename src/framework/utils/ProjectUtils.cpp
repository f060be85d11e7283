/*
 * Offers free functions for animation frames, rotations, number text and the colours of game
 * enumerations. They keep no state of their own: SmoothDamp() leaves its velocity with the caller,
 * who passes the same one in again. The colour getters share ColorOf(), so their lists must follow
 * the order of the enumerations.
 */
#include "framework/utils/ProjectUtils.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/math/Random.h"
#include "engine/core/text/NumberFormat.h"

#include <fmt/format.h>

namespace Ravix::Game::Utils::ProjectUtils
{
namespace
{
constexpr float ClipFrameRate = 30.0f;

/// The colours are in the order of the enumeration.
template <class Enum>
Color ColorOf(Enum i_Value, std::initializer_list<Color> i_Colors)
{
    // A value beyond its list gets white.
    const auto index = static_cast<size_t>(i_Value);
    return index < i_Colors.size() ? std::data(i_Colors)[index] : Color::White;
}
}

float RoundToNearestFrame(float i_MaxFrames, float i_Value)
{
    // A single frame has no step, and the division below would be by zero.
    if (i_MaxFrames <= 1.0f)
        return 0.0f;
    // Frames span 0 to 1 with both ends included: 11 frames give a step of 0.1, and 0.23 becomes
    // 0.2.
    const float step = 1.0f / (i_MaxFrames - 1.0f);
    return step * static_cast<float>(Math::RoundToInt(i_Value / step));
}

int GetClipFrames(const AnimationClip* i_Clip)
{
    return i_Clip ? Math::FloorToInt(i_Clip->Length() * ClipFrameRate) : 0;
}

Quaternion SmoothDamp(const Quaternion& i_Current, const Quaternion& i_Target, Quaternion& o_Velocity,
                      float i_SmoothTime, float i_DeltaTime)
{
    if (i_DeltaTime <= 0.0f)
        return i_Current;

    // A quaternion and its negative are the same rotation; taking the nearer one avoids turning
    // the long way round.
    const Quaternion target = Dot(i_Current, i_Target) > 0.0f ? i_Target : -i_Target;
    Quaternion result = i_Current;
    for (int i = 0; i < 4; ++i)
        result[i] = Math::SmoothDamp(i_Current[i], target[i], o_Velocity[i], i_SmoothTime, i_DeltaTime);
    if (glm::length(result) <= Math::Epsilon)
        return i_Current;

    // Damping the four components separately loses the unit length, which is restored here.
    result = Normalized(result);
    // Removes the part of the velocity that lies along the result, as it would only change the
    // length.
    o_Velocity -= result * Dot(o_Velocity, result);
    return result;
}

float RandomValue(const Vector2& i_Range)
{
    return Random::Range(i_Range.x, i_Range.y);
}

std::string FormatCompactNumber(int i_Number)
{
    // Negative numbers also end here, written in full.
    if (i_Number < 10'000)
        return std::to_string(i_Number);
    // 12,340 gives 12.34k and 123,400 gives 123.4k.
    if (i_Number < 1'000'000)
        return FormatNumber(i_Number / 1e3, i_Number < 100'000 ? "0.##k" : "0.#k");
    return FormatNumber(i_Number / 1e6, i_Number < 100'000'000 ? "0.##M" : "0.#M");
}

std::string ColorToHex(const Color& i_Color)
{
    // Clamping first keeps each channel at two digits: 1.5 gives FF. Alpha is left out.
    const auto byte = [](float i_Channel) { return Math::RoundToInt(Math::Clamp01(i_Channel) * 255.0f); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(i_Color.r), byte(i_Color.g), byte(i_Color.b));
}

Color GetUnlockMethodColor(Enums::eUnlockMethod i_Method)
{
    return ColorOf(i_Method, {{0.45f, 0.97f, 1.0f}, {1.0f, 0.71f, 0.99f}, {1.0f, 0.45f, 0.42f}, {0.44f, 1.0f, 0.55f}});
}

Color GetRarityColor(Enums::eItemRarity i_Rarity)
{
    return ColorOf(i_Rarity, {{0.79f, 1.0f, 0.64f}, {0.67f, 0.76f, 1.0f}, {0.95f, 0.72f, 1.0f}, {1.0f, 0.87f, 0.45f}});
}

Color GetStageTypeColor(Levels::eStageType i_Type)
{
    return ColorOf(i_Type, {{0.75f, 0.69f, 1.0f}, {0.89f, 1.0f, 0.52f}});
}

Color GetCardTypeColor(Enums::eCardType i_Type)
{
    return ColorOf(i_Type, {{0.48f, 0.75f, 1.0f}, {1.0f, 0.67f, 0.55f}});
}

Enums::eCardType GetCardType(Shops::FightCards::eTabType i_Type)
{
    // The All tab gives Strike as well.
    return i_Type == Shops::FightCards::eTabType::KnockDown ? Enums::eCardType::KnockDown : Enums::eCardType::Strike;
}
}
