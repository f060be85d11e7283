#pragma once

#include "engine/scene/Component.h"

namespace Ravix::Game::Helpers
{
/// Has the camera of the card shop's preview follow its object.
class PreviewTargetSetter : public Component
{
public:
    void OnEnabled() override;
};
}
