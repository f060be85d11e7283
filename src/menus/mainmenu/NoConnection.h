/*
 * Declares a component that shows or hides one object according to a two-value state.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Ravix::Game::Helpers
{
/// Says for a moment that the device is offline.
class NoConnection : public Component
{
public:
    enum class eState
    {
        Closed,
        Opened
    };

    static void Describe(Fields<NoConnection>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onNoConnection();
    void setState(eState i_State);

    Handle<SceneObject> m_Root;
    // Changed through setState alone, which also switches m_Root to match.
    eState m_State = eState::Closed;
};
}
