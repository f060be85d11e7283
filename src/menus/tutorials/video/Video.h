/*
 * Declares a closable panel whose closing is announced through a static event.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Button;

namespace Ravix::Game::Tutorials
{
/// A video panel that the player can close.
class Video : public Component
{
public:
    // Shared by all panels and raised without arguments, so a listener can't tell which one
    // closed.
    static inline StaticEvent<> OnVideoClosed;

    static void Describe(Fields<Video>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onClick();

    Handle<SceneObject> m_Root;
    Handle<Button> m_CloseButton;
};
}
