/*
 * Moves a camera's field of view over time in answer to zoom events. An event on the matching
 * channel sets up a leg through Zoom, and OnUpdate then plays it frame by frame until it ends or,
 * for a zoom that returns, starts a second leg back. Start and target field of view, start time
 * and direction describe the present leg, and they change together when the way back begins. Lens
 * changes go through setLens, which does nothing without a camera.
 */
#include "presentation/zoom/CameraZoom.h"

#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/core/data/Fields.h"

namespace Ravix::Game::Cameras
{
REGISTER_TYPE(CameraZoom);

namespace
{
/// Seconds for which a leg stays at its end before it counts as over.
constexpr float SettlingTime = 0.05f;
}

void CameraZoom::ZoomParameters::Describe(Fields<ZoomParameters>& i_Fields)
{
    i_Fields.Add("TimescaleMode", &ZoomParameters::TimescaleMode)
        .Add("Mode", &ZoomParameters::Mode)
        .Add("TargetFOV", &ZoomParameters::TargetFOV)
        .Add("TransitionDuration", &ZoomParameters::TransitionDuration)
        .Add("Duration", &ZoomParameters::Duration)
        .Add("Channel", &ZoomParameters::Channel)
        .Add("Stop", &ZoomParameters::Stop)
        .Add("RelativeFOV", &ZoomParameters::RelativeFOV)
        .Add("Restore", &ZoomParameters::Restore)
        .Add("ZoomTween", &ZoomParameters::ZoomTween);
}

void CameraZoom::ZoomParameters::Raise() const
{
    // The curve is passed by address, and Zoom copies it into the component, so the receiver
    // doesn't hold on to these parameters.
    CameraZoomEvent::Trigger(Mode, TargetFOV, TransitionDuration, Duration, Channel,
                             TimescaleMode == TimescaleModes::Unscaled, Stop, RelativeFOV, Restore, &ZoomTween);
}

void CameraZoom::Describe(Fields<CameraZoom>& i_Fields)
{
    i_Fields.Add("m_VirtualCamera", &CameraZoom::m_VirtualCamera)
        .Add("Channel", &CameraZoom::Channel)
        .Add("ZoomTween", &CameraZoom::ZoomTween);
}

void CameraZoom::OnStartUp()
{
    // Read once, before zooms change the lens. Relative targets, resets and the way back are all
    // measured from this value.
    if (m_VirtualCamera)
        m_InitialFieldOfView = m_VirtualCamera->FieldOfView();
}

void CameraZoom::EnableComponent()
{
    CameraZoomEvent::Register(this, &CameraZoom::onCameraZoomEvent);
}

void CameraZoom::DisableComponent()
{
    CameraZoomEvent::UnRegister(this, &CameraZoom::onCameraZoomEvent);
}

void CameraZoom::OnGameReset()
{
    // Every channel stops its zoom, but only channel 0 also puts the lens back.
    m_Zooming = false;
    if (Channel == 0)
        setLens(m_InitialFieldOfView);
}

void CameraZoom::OnUpdate()
{
    if (!m_Zooming)
        return;

    const float now = GetTime();
    m_ElapsedTime = now - m_ZoomStartedAt;
    // With a transition of 0.05 the leg counts as over after 0.1 seconds. During the last 0.05 the
    // clamp keeps the progress at 1.
    if (m_ElapsedTime <= m_TransitionDuration + SettlingTime)
    {
        // A transition of zero or less jumps straight to the end instead of dividing by it.
        showProgress(m_TransitionDuration > 0.0f ? Math::Clamp01(m_ElapsedTime / m_TransitionDuration) : 1.0f);
        return;
    }

    // A long frame may have stepped over the end of a leg.
    const bool holds = m_Mode == CameraZoomModes::For && m_Direction == 1;
    // During a hold the end value is set once, on the first frame past the leg, and the lens is
    // then left alone.
    if (!m_DestinationReached || !holds)
        showProgress(1.0f);
    // The hold is timed from the frame that noticed the arrival, not from the exact end of the
    // leg.
    if (!std::exchange(m_DestinationReached, true))
        m_ReachedDestinationTimestamp = now;

    if (!holds)
    {
        m_Zooming = false;
    }
    else if (now - m_ReachedDestinationTimestamp > m_Duration)
    {
        // The way back is an ordinary leg with start and target swapped for the old target and the
        // initial value. With direction -1 it no longer counts as holding, so its end stops the
        // zoom.
        m_Direction = -1;
        m_ZoomStartedAt = now;
        m_StartFieldOfView = std::exchange(m_TargetFieldOfView, m_InitialFieldOfView);
    }
}

float CameraZoom::GetTime() const
{
    return Time::Now(ClockOf(TimescaleMode));
}

float CameraZoom::GetDeltaTime() const
{
    return Time::Delta(ClockOf(TimescaleMode));
}

void CameraZoom::Zoom(CameraZoomModes i_Mode, float i_FieldOfView, float i_TransitionDuration, float i_Duration,
                      bool i_IsUnscaled, bool i_IsRelative, const TweenType* i_Tween)
{
    if (!m_VirtualCamera)
        return;

    m_Zooming = true;
    m_ElapsedTime = 0.0f;
    m_Mode = i_Mode;
    TimescaleMode = i_IsUnscaled ? TimescaleModes::Unscaled : TimescaleModes::Scaled;
    m_Direction = 1;
    m_TransitionDuration = i_TransitionDuration;
    m_Duration = i_Duration;
    m_DestinationReached = false;
    // Taken from the lens as it is now, so a zoom that replaces a running one goes on from there
    // without a jump.
    m_StartFieldOfView = m_VirtualCamera->FieldOfView();
    // Must follow the change of TimescaleMode, since GetTime reads the clock which that selects.
    m_ZoomStartedAt = GetTime();
    if (i_Tween)
        ZoomTween = *i_Tween;

    if (i_Mode == CameraZoomModes::For || i_Mode == CameraZoomModes::Set)
        m_TargetFieldOfView = i_FieldOfView;
    else if (i_Mode == CameraZoomModes::Reset)
        m_TargetFieldOfView = m_InitialFieldOfView;
    // With an initial field of view of 60, a relative target of -10 becomes 50.
    if (i_IsRelative)
        m_TargetFieldOfView += m_InitialFieldOfView;
}

TweenType CameraZoom::smoothCurve()
{
    return {.CustomCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)};
}

void CameraZoom::onCameraZoomEvent(CameraZoomModes i_Mode, float i_FieldOfView, float i_TransitionDuration,
                                   float i_Duration, int i_Channel, bool i_IsUnscaled, bool i_Stop, bool i_IsRelative,
                                   bool i_Restore, const TweenType* i_Tween)
{
    if (i_Channel != Channel)
        return;

    // Stop is tested first, so it wins when a request sets both Stop and Restore.
    if (i_Stop)
        m_Zooming = false;
    else if (i_Restore)
        setLens(m_InitialFieldOfView);
    else
        Zoom(i_Mode, i_FieldOfView, i_TransitionDuration, i_Duration, i_IsUnscaled, i_IsRelative, i_Tween);
}

void CameraZoom::showProgress(float i_Fraction) const
{
    // Unclamped, so a curve may overshoot: from 60 to 30, a curve value of 1.1 gives 27.
    setLens(Math::LerpUnclamped(m_StartFieldOfView, m_TargetFieldOfView, ZoomTween.Evaluate(i_Fraction)));
}

void CameraZoom::setLens(float i_FieldOfView) const
{
    if (m_VirtualCamera)
        m_VirtualCamera->SetFieldOfView(i_FieldOfView);
}
}
