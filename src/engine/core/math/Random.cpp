/*
 * Turns a 64-bit counter into repeatable numbers, points and rotations. Every draw comes down to
 * NextBits, which advances the state, so the number and order of draws decide all later results.
 * The functions in Random share the one stream in s_Stream.
 */
#include "engine/core/math/Random.h"

#include "engine/core/WorldLocal.h"

namespace
{
WorldLocal<RandomStream> s_Stream;
}

std::uint32_t RandomStream::NextBits()
{
    // SplitMix64: a counter passed through a mixing function, so that neighbouring seeds give unrelated streams.
    std::uint64_t bits = m_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomStream::Value()
{
    // Keeps 24 bits, which a float holds exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(NextBits() >> 8) / static_cast<float>(0xFFFFFF);
}

int RandomStream::Range(int i_Min, int i_Max)
{
    // Taken in 64 bits, since the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{i_Max} - i_Min;
    // Scales the 32 bits to [0, |span|) without a modulo: half of the 32-bit range with a span of
    // 6 gives 3. For Range(5, 2) the steps count down, giving 5, 4 or 3.
    const auto steps = static_cast<std::int64_t>(NextBits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span >= 0 ? i_Min + steps : i_Min - steps);
}

float RandomStream::Range(float i_Min, float i_Max)
{
    return Math::LerpUnclamped(i_Min, i_Max, Value());
}

Vector2 RandomStream::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2.0f * Math::Pi);
    // Area grows with the square of the radius, so the root keeps points from crowding the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomStream::InsideUnitSphere()
{
    // Drawn in its own statement, so that the direction always uses the stream before the length
    // does.
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomStream::OnUnitSphere()
{
    // Bands of equal height on a sphere have equal area, so an even height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Math::Pi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

namespace Random
{
void Seed(std::uint64_t i_Seed)
{
    Stream() = RandomStream(i_Seed);
}

RandomStream& Stream()
{
    return *s_Stream;
}

float Value()
{
    return Stream().Value();
}

int Range(int i_Min, int i_Max)
{
    return Stream().Range(i_Min, i_Max);
}

float Range(float i_Min, float i_Max)
{
    return Stream().Range(i_Min, i_Max);
}

std::size_t Index(std::size_t i_Count)
{
    return static_cast<std::size_t>(Range(0, static_cast<int>(i_Count)));
}

Vector2 InsideUnitCircle()
{
    return Stream().InsideUnitCircle();
}

Vector3 InsideUnitSphere()
{
    return Stream().InsideUnitSphere();
}

Vector3 OnUnitSphere()
{
    return Stream().OnUnitSphere();
}

Quaternion Rotation()
{
    const Quaternion facing = LookRotation(OnUnitSphere());
    // The roll about Forward applies first and leaves the facing direction as it was drawn.
    return facing * AngleAxis(Range(0.0f, 360.0f), Forward);
}
}
