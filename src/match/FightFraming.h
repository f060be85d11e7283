#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

class Camera;

namespace Ravix::Game::Characters
{
class TCharacter;
}

namespace Ravix::Game::Helpers
{
/// Moves the object that the fight's camera follows, a child of the player's fighter, so that the player, the
/// target and whoever is near stay in view: to their middle, and back along the line of sight when they are far apart.
/// It also turns the object, and the view that turns with it, so that the line from the player to the target crosses
/// the line of sight: neither fighter then stands in front of the other.
class FightFraming : public Component
{
public:
    static void Describe(Fields<FightFraming>& i_Fields);

    void OnLateFrame() override;

private:
    /// The player's target, or else the nearest opponent who still lives.
    static const Characters::TCharacter* subjectOf(const Characters::TCharacter& i_Player);
    /// From the player.
    Vector3 wantedOffset(const Characters::TCharacter& i_Player) const;
    /// How far behind the followed point the camera must be to show a fighter who stands at an offset from it.
    float distanceToSee(const Vector3& i_Feet, const Camera& i_Camera) const;
    /// From the player who has won: the nearest view that holds its whole celebration in the band of the screen that
    /// the results leave free.
    Vector3 winnerOffset(const Camera& i_Camera) const;

    /// Turns the object so that its view keeps the fighters apart.
    void turn(const Characters::TCharacter& i_Player);
    /// Degrees about the world's up from the stage's own view, as near the last as will keep the fighters apart.
    float wantedTurn(const Characters::TCharacter& i_Player) const;
    /// How far the line between two places turns from the line of sight, in degrees from 0 to 90.
    static float crossing(float i_Turn, const Vector3& i_Apart);

    float m_ViewDistance = 8.4f; ///< The fight view's own distance, and its lens while it doesn't zoom.
    float m_FieldOfView = 50.0f;
    float m_RoomAbove = 0.38f; ///< Shares of the screen's height, from its middle, that the HUD leaves free.
    float m_RoomBelow = 0.16f;
    Vector2 m_FighterSize{1.5f, 2.4f}; ///< With room for its swings and its bars.
    float m_LongestSpan = 6.5f;        ///< A target who is further away may be out of view.
    Vector2 m_CrowdRange{3.0f, 5.5f};  ///< Others count fully within the first distance, and not past the second.
    float m_LongestLead = 1.2f;        ///< Room ahead of a running player, which makes up for the smoothing.
    /// Shares of the screen's height, from its bottom, that the results leave free: above their board, at most 0.6 of
    /// the panel over the house banner, and below the coins.
    Vector2 m_WinnerBand{0.64f, 0.91f};
    /// Metres to each side of its feet, above them, and to the front and back, that the celebration's jumps reach. The
    /// last is less than a body's furthest, 0.65: the box takes it at every height, where the body never reaches it.
    Vector3 m_WinnerReach{1.0f, 2.75f, 0.45f};
    float m_SmoothTime = 0.35f;
    float m_MostTurn = 70.0f;       ///< Degrees either way from the stage's own view.
    float m_LeastCrossing = 60.0f;  ///< Degrees between the line of the duel and the line of sight.
    float m_TurnMargin = 30.0f;     ///< Degrees past the least crossing to turn to, so that a small step turns nothing.
    float m_TurnRange = 4.0f;       ///< Metres within which the target could stand in the player's way.
    float m_TurnSmoothTime = 0.45f; ///< Real seconds.

    std::optional<Vector3> m_Offset;
    Vector3 m_Velocity = Zero;
    std::optional<float> m_Turn;
    float m_TurnGoal = 0.0f;
    float m_TurnVelocity = 0.0f;
};
}
