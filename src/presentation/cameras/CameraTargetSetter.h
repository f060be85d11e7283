#pragma once

#include "engine/scene/Component.h"

namespace Ravix::Game::Helpers
{
/// Has the fight's cameras follow its object. The one enabled last wins.
class CameraTargetSetter : public Component
{
public:
    void OnEnabled() override;
};
}
