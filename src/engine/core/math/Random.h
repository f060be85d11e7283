#pragma once

#include "engine/core/math/Quaternion.h"

#include <cstdint>
#include <iterator>
#include <utility>

/// A stream of random numbers that is the same on every platform for the same seed.
class RandomStream
{
public:
    explicit RandomStream(std::uint64_t i_Seed = 0) : m_State(i_Seed) {}

    std::uint32_t NextBits();
    /// From 0 to 1, both included.
    float Value();
    /// The top is excluded; equal ends give that value.
    int Range(int i_Min, int i_Max);
    /// The top is included.
    float Range(float i_Min, float i_Max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t m_State;
};

/// The game's one generator. What happens only when frames are drawn must use a RandomStream of its own instead.
namespace Random
{
void Seed(std::uint64_t i_Seed);
RandomStream& Stream();

/// From 0 to 1, both included.
float Value();
/// The top is excluded; equal ends give that value.
int Range(int i_Min, int i_Max);
/// The top is included.
float Range(float i_Min, float i_Max);
/// An index into a list of that size; 0 for an empty one.
std::size_t Index(std::size_t i_Count);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

template <typename List>
void Shuffle(List& o_List)
{
    for (std::size_t count = std::size(o_List); count > 1; --count)
        std::swap(o_List[count - 1], o_List[Index(count)]);
}
}
