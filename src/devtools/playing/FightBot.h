#pragma once

#include "engine/core/Enum.h"
#include "engine/core/math/Vector.h"

#include <optional>

namespace Ravix::Game::Characters
{
class TCharacter;
}

/// `skilled` aims, rolls, saves its energy and uses the super; `masher` only walks up and taps attack.
BOOST_DEFINE_ENUM_CLASS(eFightStyle, skilled, masher, idle)

/// Plays a fight with two thumbs. It sees what a player could, with a player's delay, and acts only through touches.
class FightBot
{
public:
    explicit FightBot(eFightStyle i_Style) : m_Style(i_Style) {}

    /// Queues the touches of the next frame.
    void Act();
    void LiftThumbs();

private:
    using Fighter = Ravix::Game::Characters::TCharacter;

    void mash(const Fighter& i_Player, const Fighter& i_Opponent);
    void outwit(Fighter& i_Player, const Fighter& i_Opponent);

    /// Along the ground; zero lets the stick go.
    void steer(const Vector3& i_Direction);
    /// Taps the button of that class, unless the thumb is still busy with its last tap.
    template <class Button>
    void tap();

    eFightStyle m_Style;
    bool m_IsSteering = false;
    bool m_IsResting = false; ///< Keeping away until its energy is back.
    std::optional<Vector2> m_Pressed;
    float m_LastTapTime = -Math::Infinity;
};
