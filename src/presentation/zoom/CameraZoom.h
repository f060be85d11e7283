#pragma once

#include "framework/time/TimescaleModes.h"
#include "presentation/cameras/TCameraComponent.h"
#include "presentation/zoom/CameraZoomEvent.h"

namespace Ravix::Game::Cameras
{
/// Animates the lens of one of the rig's views, as the requests on its channel ask. A new zoom replaces a running one.
class CameraZoom : public TCameraComponent
{
public:
    /// A zoom as a strike or a command holds it.
    struct ZoomParameters
    {
        static void Describe(Fields<ZoomParameters>& i_Fields);

        void Raise() const;

        TimescaleModes TimescaleMode = TimescaleModes::Unscaled;
        CameraZoomModes Mode = CameraZoomModes::For;
        float TargetFOV = 30.0f;
        float TransitionDuration = 0.05f;
        float Duration = 0.1f; ///< The hold of a `For` zoom.
        int Channel = 0;
        bool Stop = false;        ///< Only ends the running zoom where it is.
        bool RelativeFOV = false; ///< The target is added to the initial field of view.
        bool Restore = false;     ///< Only snaps back to the initial field of view.
        TweenType ZoomTween = smoothCurve();
    };

    static void Describe(Fields<CameraZoom>& i_Fields);

    void OnStartUp() override;
    void EnableComponent() override;
    void DisableComponent() override;
    void OnGameReset() override;
    void OnUpdate() override;

    virtual float GetTime() const;
    virtual float GetDeltaTime() const;
    /// With no curve it keeps the last.
    virtual void Zoom(CameraZoomModes i_Mode, float i_FieldOfView, float i_TransitionDuration, float i_Duration,
                      bool i_IsUnscaled, bool i_IsRelative, const TweenType* i_Tween);

    int Channel = 0;
    TweenType ZoomTween = smoothCurve();
    TimescaleModes TimescaleMode = TimescaleModes::Scaled;

private:
    static TweenType smoothCurve();

    void onCameraZoomEvent(CameraZoomModes i_Mode, float i_FieldOfView, float i_TransitionDuration, float i_Duration,
                           int i_Channel, bool i_IsUnscaled, bool i_Stop, bool i_IsRelative, bool i_Restore,
                           const TweenType* i_Tween);
    void showProgress(float i_Fraction) const;
    void setLens(float i_FieldOfView) const;

    Handle<VirtualCamera> m_VirtualCamera;

    float m_InitialFieldOfView = 0.0f;
    CameraZoomModes m_Mode = CameraZoomModes::For;
    bool m_Zooming = false;
    float m_StartFieldOfView = 0.0f;
    float m_TransitionDuration = 0.0f;
    float m_Duration = 0.0f;
    float m_TargetFieldOfView = 0.0f;
    float m_ElapsedTime = 0.0f;
    int m_Direction = 1; ///< -1 on the way back.
    float m_ReachedDestinationTimestamp = 0.0f;
    bool m_DestinationReached = false;
    float m_ZoomStartedAt = 0.0f; ///< When the present leg began.
};
}
