#pragma once

#include "engine/scene/Component.h"

namespace Ravix::Game::UIs
{
class ProgressBar;

/// Holds a player's bars for whoever draws through them.
class PlayerUI : public Component
{
public:
    static void Describe(Fields<PlayerUI>& i_Fields);

private:
    Handle<SceneObject> m_Root;
    Handle<ProgressBar> m_HealthBar;
    Handle<ProgressBar> m_DefenseBar;
};
}
