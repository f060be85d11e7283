#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Ravix::Game::Entities::Characters::Players
{
class PlayerLogic;
}

namespace Ravix::Game::UIs
{
/// Base of the fight's touch buttons. They only forward to the player's logic, which decides what is allowed.
class TPlayInput : public Component, public IPointerDownHandler, public IPointerUpHandler
{
public:
    static void Describe(Fields<TPlayInput>& i_Fields);

    void OnPointerDown(const PointerEvent& i_Event) override;
    void OnPointerUp(const PointerEvent& i_Event) override;

    void OnDisabled() override;
    void OnFrame() override;
    void SetRefs() override;

protected:
    using PlayerLogic = Entities::Characters::Players::PlayerLogic;

    /// Null while there is no player.
    static PlayerLogic* Logic();

    virtual void onPressed() { scaleOut(); }
    /// Once a frame while held, and once for a press that was let go within its own frame.
    virtual void onHeld() {}
    virtual void onReleased() { scaleIn(); }

private:
    void scaleOut();
    void scaleIn();
    void scaleTo(float i_Scale, float i_Seconds, eEase i_Ease);

    Handle<SceneObject> m_Root; ///< The part that swells.
    bool m_IsPressed = false;
    bool m_IsPressUnheld = false; ///< Pressed since the last frame hook, which hasn't acted on it yet.
    Tween m_ScaleTween;
};
}
