#pragma once

#include "engine/core/math/Vector.h"

#include <random>
#include <string_view>

class Playtest;

/// Mistreats the game at random. Its dice come from the world's seed and the frame, and are not the game's own.
class Monkey
{
public:
    struct Trick
    {
        std::string_view Name;
        int Weight; ///< How often it is picked; a tap on a button has 40.
        void (*Play)(Monkey& io_Monkey);
    };

    /// The game adds its own with `AT_PROGRAM_START(Monkey::AddTrick({"ad fault", 2, ...}))`.
    static bool AddTrick(const Trick& i_Trick);

    explicit Monkey(Playtest& io_Playtest);

    /// Ends with every finger lifted and the screen at its old size, density and notch.
    bool Run(float i_Seconds);

    Playtest& Player() { return m_Playtest; }
    /// From 0 up to, but without, the count.
    int Pick(int i_Count);
    float Between(float i_Least, float i_Most);
    /// In fractions of the screen.
    Vector2 AnyPoint();
    /// On something tappable, when there is any.
    Vector2 AnyButton();

private:
    const Trick& pickTrick();

    Playtest& m_Playtest;
    std::mt19937 m_Dice;
};
