#pragma once

#include "engine/platform/Key.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include <vector>

/// A finger that keys put down on this object's rectangle, as a touch like any other. On a control it waits while
/// something covers that, so that a key never presses anything else.
class VirtualFinger : public Component
{
public:
    static void Describe(Fields<VirtualFinger>& i_Fields);

    void OnFrame() override;
    void OnDisabled() override { lift(); }

protected:
    /// Inches from where it came down, or nothing while it is up.
    virtual std::optional<Vector2> WantedOffset() const = 0;

    /// Also true for a key that went down and up within this frame.
    static bool IsAnyDown(const std::vector<eKey>& i_Keys);

private:
    int fingerId() const;
    bool isCovered() const;
    void lift();

    Vector2 m_Point{0.5f}; ///< Where it comes down, in fractions of the rectangle.
    std::optional<Vector2> m_DownAt;
    Vector2 m_Position{0.0f};
};

/// Holds a finger down while any of its keys is.
class KeyFinger : public VirtualFinger
{
public:
    static void Describe(Fields<KeyFinger>& i_Fields);

protected:
    std::optional<Vector2> WantedOffset() const override;

private:
    std::vector<eKey> m_Keys;
};

/// Pushes a finger the way that the direction keys point, to steer a touch joystick.
class KeyStick : public VirtualFinger
{
public:
    static void Describe(Fields<KeyStick>& i_Fields);

protected:
    std::optional<Vector2> WantedOffset() const override;

private:
    std::vector<eKey> m_Up{eKey::W, eKey::UpArrow};
    std::vector<eKey> m_Down{eKey::S, eKey::DownArrow};
    std::vector<eKey> m_Left{eKey::A, eKey::LeftArrow};
    std::vector<eKey> m_Right{eKey::D, eKey::RightArrow};
    float m_Reach = 0.2f; ///< Inches. No more than the joystick's radius, or a floating base is dragged off centre.
};
