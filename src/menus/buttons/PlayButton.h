#pragma once

#include "engine/scene/Component.h"

namespace RavixSDK
{
class BasicButton;
}

namespace Ravix::Game::UIs
{
/// Starts a fight on the first stage, once for each time it is shown.
class PlayButton : public Component
{
public:
    static void Describe(Fields<PlayButton>& i_Fields);

    void OnEnabled() override;

private:
    void onClick();

    Handle<RavixSDK::BasicButton> m_Button;
};
}
