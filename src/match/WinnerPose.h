#pragma once

#include "engine/scene/Component.h"

namespace Ravix::Game::Helpers
{
/// Shows the player's celebration off: turns the fighter to the camera once it has won, and clears the fight's aids
/// away.
class WinnerPose : public Component
{
public:
    static void Describe(Fields<WinnerPose>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onPreGameEnd();

    std::vector<Handle<SceneObject>> m_Aids;
};
}
