/*
 * Turns the pointer's place on the surface into a value in the unit disc, and puts the handle
 * where that value says. Being enabled makes a joystick the shared one and resets it.
 */
#include "fighters/kernel/input/JoyStick.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::UIs::Joystick
{
REGISTER_TYPE(JoyStick);

void TJoyStick::OnEnabled()
{
    ShortcutJoystick::Change(this);
    release();
}

void TJoyStick::OnDrag(const PointerEvent& i_Event)
{
    if (!Stick() || !Surface())
        return;
    const std::optional<Vector2> point = Surface()->ScreenToLocal(i_Event.Position);
    if (!point)
        return;

    // The point is measured from the pivot, so it is first moved to count from the centre. On a
    // surface 200 wide with its pivot at 0, x = 150 is 50 from the centre, which gives 0.5. A
    // handle 80 wide can travel (200 - 80) / 2 = 60 and stay inside, so it goes to 30.
    const Vector2 size = Surface()->SizeDelta();
    const Vector2 pivot = glm::clamp(Surface()->Pivot(), 0.0f, 1.0f);
    const Vector2 fromCenter = *point + (pivot - 0.5f) * size;
    m_Value = ClampMagnitude(SafeDivide(fromCenter * 2.0f, size), 1.0f);
    Stick()->SetAnchoredPosition((size - Stick()->SizeDelta()) * 0.5f * m_Value);
}

void TJoyStick::release()
{
    m_Value = Vector2(0.0f);
    if (Stick())
        Stick()->SetAnchoredPosition(m_Value);
}

void JoyStick::Describe(Fields<JoyStick>& i_Fields)
{
    i_Fields.Add("m_Root", &JoyStick::m_Root)
        .Add("m_Surface", &JoyStick::m_Surface)
        .Add("m_Stick", &JoyStick::m_Stick)
        .Action("fitRoot", &JoyStick::fitRoot);
}

void JoyStick::fitRoot()
{
    const RectTransform* root = m_Root ? RectTransform::Of(*m_Root) : nullptr;
    if (root && m_Surface)
        m_Surface->SetSizeDelta(root->Size());
}
}
