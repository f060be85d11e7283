#pragma once

#include "engine/scene/Component.h"

namespace Ravix::Game::UIs
{
/// Marks the picture of a control's key, and hides it on a phone.
class KeyHint : public Component
{
public:
    void OnEnabled() override;
};
}
