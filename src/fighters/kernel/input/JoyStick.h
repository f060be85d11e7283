/*
 * Keeps the state of an on-screen joystick and a shared way to the latest one. Pointer down and
 * drag take one path that sets m_Value, while pointer up and disabling go through release(), which
 * zeroes it; readers poll Value(). The derived class supplies the surface and the handle, and
 * either may be null.
 */
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"
#include "framework/utils/CacheUtils.h"

namespace Ravix::Game::UIs::Joystick
{
class IJoyStick
{
public:
    /// Inside the unit disc.
    virtual Vector2 Value() const = 0;
    virtual SceneObject* Root() const = 0;

protected:
    // Protected and not virtual, so that nobody can delete a joystick through this interface.
    ~IJoyStick() = default;
};

/// A handle that is dragged over a fixed surface.
class TJoyStick : public Component,
                  public IJoyStick,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IDragHandler
{
public:
    Vector2 Value() const override { return m_Value; }
    virtual RectTransform* Surface() const = 0;
    virtual RectTransform* Stick() const = 0;

    void OnEnabled() override;
    // Without this, a joystick that is disabled in mid-drag would go on reporting its last value.
    void OnDisabled() override { release(); }
    // A press counts as a drag, so the handle jumps to the pointer before it moves.
    void OnPointerDown(const PointerEvent& i_Event) final { OnDrag(i_Event); }
    void OnDrag(const PointerEvent& i_Event) final;
    void OnPointerUp(const PointerEvent&) final { release(); }

private:
    void release();

    Vector2 m_Value{0.0f};
};

class JoyStick final : public TJoyStick
{
public:
    static void Describe(Fields<JoyStick>& i_Fields);

    SceneObject* Root() const override { return m_Root; }
    RectTransform* Surface() const override { return m_Surface; }
    RectTransform* Stick() const override { return m_Stick; }

private:
    void fitRoot();

    Handle<SceneObject> m_Root;
    Handle<RectTransform> m_Surface;
    Handle<RectTransform> m_Stick;
};

/// The on-screen joystick that was enabled last.
class ShortcutJoystick
{
public:
    static TJoyStick* GetJoyStick() { return *s_JoyStick; }
    static void Change(TJoyStick* i_JoyStick) { *s_JoyStick = i_JoyStick; }

    /// A component of its object; null without either.
    template <class T>
    static T* Get()
    {
        return Ravix::Utils::CacheUtils::Get<T>(*s_JoyStick);
    }

private:
    // Disabling a joystick does not clear this, so it may still name a disabled one.
    static inline WorldLocal<Handle<TJoyStick>> s_JoyStick;
};
}
