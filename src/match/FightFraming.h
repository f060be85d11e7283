#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

namespace Ravix::Game::Characters
{
class TCharacter;
}

namespace Ravix::Game::Helpers
{
/// Moves the object that the fight's camera follows, a child of the player's fighter, so that the player, the
/// target and whoever is near stay in view: to their middle, and back along the line of sight when they are far apart.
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

    float m_ViewDistance = 8.0f; ///< How far away the camera is at its nearest.
    float m_ViewHeight = 7.5f;   ///< The metres that it then sees from top to bottom.
    float m_UsableHeight = 0.5f; ///< The share of the screen that the HUD leaves free.
    Vector2 m_Room{2.2f, 2.4f};  ///< The metres across and up that two fighters take beyond their distance.
    float m_LongestSpan = 6.5f;  ///< An opponent who is further away may be out of view.
    Vector2 m_CrowdRange{3.0f,
                         6.0f}; ///< Other opponents count fully within the first distance, and not past the second.
    float m_SmoothTime = 0.35f;

    std::optional<Vector3> m_Offset;
    Vector3 m_Velocity = Zero;
};
}
