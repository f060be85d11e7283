/*
 * Turns held keys into queued touches. Each frame a subclass's WantedOffset says whether the
 * finger is down and how far it is pushed, and OnFrame queues the matching began, moved or ended
 * touch. m_DownAt is set exactly while the finger is down.
 */
#include "engine/ui/controls/KeyFinger.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"

REGISTER_TYPE(KeyFinger);
REGISTER_TYPE(KeyStick);

void VirtualFinger::Describe(Fields<VirtualFinger>& i_Fields)
{
    i_Fields.Add("Point", &VirtualFinger::m_Point);
}

void VirtualFinger::OnFrame()
{
    const RectTransform* rect = RectTransform::Of(*this);
    // While the player types, keys belong to the text, so a finger that is down is lifted.
    const std::optional<Vector2> offset = rect && !Input::IsTyping() ? WantedOffset() : std::nullopt;
    if (!offset)
        return lift();

    if (!m_DownAt)
    {
        // It moves only in the next frame, so that whoever reads the finger first sees where it came down.
        m_Position = rect->LocalToScreen(rect->GetRect().PointAt(m_Point));
        // m_DownAt stays empty, so the finger tries again next frame while the key is held.
        if (isCovered())
            return;
        m_DownAt = m_Position;
        Input::QueueTouch(fingerId(), eTouchPhase::Began, m_Position);
    }
    else if (const Vector2 position = *m_DownAt + *offset * Screen::Dpi();
             std::exchange(m_Position, position) != position)
        Input::QueueTouch(fingerId(), eTouchPhase::Moved, m_Position);
}

bool VirtualFinger::IsAnyDown(const std::vector<eKey>& i_Keys)
{
    return std::ranges::any_of(i_Keys, Input::IsKeyHeld) || std::ranges::any_of(i_Keys, Input::WasKeyPressed);
}

int VirtualFinger::fingerId() const
{
    constexpr int beyondRealFingers = 1000;
    // The instance id keeps two virtual fingers apart: instance 7 gets 1007.
    return beyondRealFingers + InstanceId();
}

bool VirtualFinger::isCovered() const
{
    // Without a receiver of its own there is no control to protect, and the finger never counts as
    // covered.
    const SceneObject* own = UiHit{GetSceneObject()}.Receiver();
    return own && UiSystem::Get().HitTest(m_Position).Receiver() != own;
}

void VirtualFinger::lift()
{
    // Emptying m_DownAt makes a second call do nothing. A finger lifted by disabling is canceled
    // rather than ended.
    if (std::exchange(m_DownAt, std::nullopt))
        Input::QueueTouch(fingerId(), IsActiveAndEnabled() ? eTouchPhase::Ended : eTouchPhase::Canceled, m_Position);
}

void KeyFinger::Describe(Fields<KeyFinger>& i_Fields)
{
    i_Fields.Base<VirtualFinger>().Add("Keys", &KeyFinger::m_Keys);
}

std::optional<Vector2> KeyFinger::WantedOffset() const
{
    return IsAnyDown(m_Keys) ? std::optional(Vector2(0.0f)) : std::nullopt;
}

void KeyStick::Describe(Fields<KeyStick>& i_Fields)
{
    i_Fields.Base<VirtualFinger>()
        .Add("Up", &KeyStick::m_Up)
        .Add("Down", &KeyStick::m_Down)
        .Add("Left", &KeyStick::m_Left)
        .Add("Right", &KeyStick::m_Right)
        .Add("Reach", &KeyStick::m_Reach);
}

std::optional<Vector2> KeyStick::WantedOffset() const
{
    // Opposite keys cancel out: left and right together give 0.
    const Vector2 direction(IsAnyDown(m_Right) - IsAnyDown(m_Left), IsAnyDown(m_Up) - IsAnyDown(m_Down));
    // Normalizing gives diagonals the same reach: up and right at 0.2 push about 0.14 each way.
    return IsNearZero(direction) ? std::nullopt : std::optional(Normalized(direction) * m_Reach);
}
