#pragma once

#include "engine/scene/Component.h"

namespace RavixSDK
{
class BasicButton;
}

namespace Ravix::Game::UIs
{
/// Abandons the fight for the main menu. It shows once the training levels are over.
class ResetButton : public Component
{
public:
    static void Describe(Fields<ResetButton>& i_Fields);

    void OnEnabled() override;

private:
    void onClick();

    Handle<SceneObject> m_Root;
    Handle<RavixSDK::BasicButton> m_Button;
};
}
