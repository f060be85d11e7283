#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Component.h"

class Canvas;
class CanvasScaler;
class Image;

namespace Ravix::Game::UIs
{
/// Draws the input manager's joystick. Its rectangle covers the screen, with the outline anchored at its bottom left.
class JoystickUI : public Component
{
public:
    static void Describe(Fields<JoystickUI>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void SetRefs() override;

private:
    void onInputDown(Vector2) { showHeld(true); }
    void onInputUp() { showHeld(false); }
    void onScreenChanged(int, int) { setSizes(); }
    void showHeld(bool i_IsHeld);
    void setSizes();
    bool isWired() const { return m_JoystickOutline && m_JoystickHandle && m_Canvas && m_CanvasScaler; }
    /// The width or the height, as the scaler matches them.
    float matched(const Vector2& i_Size) const;

    Handle<Image> m_JoystickOutline;
    Handle<Image> m_JoystickHandle;
    Handle<SceneObject> m_Resting; ///< Optional: invites a thumb while none is down.
    Handle<Canvas> m_Canvas;
    Handle<CanvasScaler> m_CanvasScaler;
    float m_CurrentMatchWidthOrHeight = 0.0f;
};
}
