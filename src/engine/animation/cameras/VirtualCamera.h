#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/scene/Component.h"

/// What a real camera needs to show a view.
struct CameraShot
{
    Vector3 Position = Zero;
    Quaternion Rotation = Identity;
    float FieldOfView = 60.0f;
};

/// A view that a `StateDrivenCamera` can show. It looks the way its object does, and trails a target if it has one;
/// one that turns with its target also swings round it as the target turns about the world's up, and looks that much
/// further round.
class VirtualCamera : public Component
{
public:
    static void Describe(Fields<VirtualCamera>& i_Fields);

    Handle<Transform> Follow() const { return m_Follow; }
    /// It jumps to a new target, and is damped from then on.
    void SetFollow(Handle<Transform> i_Target) { m_Follow = i_Target; }

    /// The lens, in the degrees of a camera's field of view.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float i_Degrees) { m_FieldOfView = i_Degrees; }

    /// Moves the object after the target.
    void Track(float i_Seconds);
    CameraShot Shot() const;

private:
    Handle<Transform> m_Follow;
    Vector3 m_FollowOffset = Zero; ///< From the target, along the world's axes, or along its heading's if it turns.
    Vector3 m_Damping = Zero;      ///< For each axis, the seconds in which 63% of the way is made up.
    float m_FieldOfView = 60.0f;
    bool m_TurnsWithFollow = false;

    /// The target's turn about the world's up, if the view turns with it.
    Quaternion heading() const;

    Handle<Transform> m_Tracked;
};
