#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

namespace Ravix::Game::Characters
{
class TCharacter;
}

namespace Ravix::Game::Helpers
{
/// Shows the player's celebration off: turns the fighter to the camera once it has won, clears the fight's aids
/// away, and steps it clear of the bodies round it, which may still be falling.
class WinnerPose : public Component
{
public:
    static void Describe(Fields<WinnerPose>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    void onPreGameEnd();
    /// Along the ground, from the winner to the nearest spot where no other body comes within its reach.
    Vector3 awayFromBodies(const Characters::TCharacter& i_Winner);

    std::vector<Handle<SceneObject>> m_Aids;
    float m_Gap = 0.1f;          ///< Metres that it keeps between its own reach and any other body.
    float m_LongestReach = 0.8f; ///< Metres from its middle; a wilder pose counts as this.
    float m_StepSpeed = 4.5f;    ///< Metres a second at which it steps aside.

    bool m_HasWon = false;
    std::vector<Vector3> m_Points; ///< Of bodies, kept for their room.
};
}
