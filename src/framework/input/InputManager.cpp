/*
 * Tracks one pressed pointer from `InputDown` to `InputUp`, turning its movement into drags and a
 * joystick direction, and separately measures the spread of two touches for zoom. Drags and the
 * joystick advance in `OnFixedStep`, touches in `OnFrame`. Positions arrive in pixels and are
 * divided by `FinalDPI` to measure physical distances, while the joystick's base stays in pixels.
 * `OnAwakeEvent` has to fill the screen data before any of this runs.
 */
#include "framework/input/InputManager.h"

#include "engine/core/data/Fields.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/settings/GameConfig.h"

namespace RavixSDK
{
REGISTER_TYPE(InputManager);

namespace
{
const auto& Settings()
{
    return GameConfig::Instance()->Input;
}

// Needs at least two touches, and looks at the first two only.
float Spread(const std::vector<Touch>& i_Touches)
{
    return Distance(i_Touches[0].Position, i_Touches[1].Position);
}
}

void InputManager::Describe(Fields<InputManager>& i_Fields)
{
    i_Fields.Base<SingletonBase>().Add("LogScreenData", &InputManager::LogScreenData);
}

void InputManager::OnAwakeEvent()
{
    m_ScreenData.CalculateData(LogScreenData);
    resetTouchLists();
}

void InputManager::OnEnabled()
{
    GameManagerBase::OnLevelStarted.Subscribe(this, &InputManager::onLevelStarted);
    GameManagerBase::OnScreenChanged.Subscribe(this, &InputManager::onScreenChanged);
}

void InputManager::OnDisabled()
{
    GameManagerBase::OnLevelStarted.Unsubscribe(this, &InputManager::onLevelStarted);
    GameManagerBase::OnScreenChanged.Unsubscribe(this, &InputManager::onScreenChanged);
}

void InputManager::onLevelStarted()
{
    m_JoystickDirection = m_JoystickPosition = m_JoystickHandleLocalPosition = Vector2(0.0f);
}

void InputManager::onScreenChanged(int, int)
{
    m_ScreenData.CalculateIfScreenChanges();
}

void InputManager::InputDown(int i_ID)
{
    if (m_IsJoystickActive)
        return;
    // Set before the position is read, since `getMousePosition` looks the touch up by this id.
    m_FingerID = i_ID;
    m_IsJoystickActive = m_IsInputDown = true;
    m_InputDownPosNormalized = m_LastInputPosNormalized = mousePosNormalized();
    ResetValues();
    resetJoystick();
    OnInputDown.Raise(getMousePosition());
}

void InputManager::InputUp(int i_ID)
{
    // The release of an ignored finger must not end the tracked one's drag.
    if (i_ID != m_FingerID)
        return;
    m_FingerID = NoFinger;
    m_IsJoystickActive = m_IsInputDown = false;
    ResetValues();
    OnInputUp.Raise();
}

void InputManager::ResetValues()
{
    m_Drag = m_DeltaDrag = Vector2(0.0f);
    m_InitTouchList.clear();
    m_LastTouchList.clear();
}

Vector2 InputManager::Drag() const
{
    return m_Drag * Settings().DragSensitivity / m_ScreenData.FinalDPI;
}

Vector2 InputManager::DeltaDrag() const
{
    return m_DeltaDrag * Settings().DragSensitivity / m_ScreenData.FinalDPI;
}

const Touch* InputManager::getTouchById(int i_ID)
{
    for (const Touch& touch : Input::Touches())
        if (touch.FingerId == i_ID)
            return &touch;
    return nullptr;
}

Vector2 InputManager::getMousePosition() const
{
    const Touch* touch = getTouchById(m_FingerID);
    return touch ? touch->Position : Input::MousePosition();
}

void InputManager::OnFixedStep()
{
    if (!m_IsInputDown)
        return;
    const Vector2 position = mousePosNormalized();
    // A press at 1.0, 1.4 at the last step and 1.5 now give a drag of 0.5 and a delta of 0.1. The
    // joystick is computed after the events, so their listeners see its previous direction.
    m_Drag = position - m_InputDownPosNormalized;
    m_DeltaDrag = position - m_LastInputPosNormalized;
    if (!IsNearZero(m_Drag))
        OnDrag.Raise(m_Drag);
    if (!IsNearZero(m_DeltaDrag))
        OnDragDelta.Raise(m_DeltaDrag);
    m_LastInputPosNormalized = position;
    if (Settings().IsUseJoystick)
        computeJoystick();
}

// The base that puts the pointer at the current direction: with direction (1, 0), radius 0.5 and
// 200 DPI it lies 100 pixels left of the pointer.
Vector2 InputManager::joystickPositionFromMousePosAndDirection() const
{
    return getMousePosition() - m_JoystickDirection * Settings().Joystick.Radius * m_ScreenData.FinalDPI;
}

void InputManager::computeJoystick()
{
    const Vector2 offset = mousePosNormalized() - m_JoystickPosition / m_ScreenData.FinalDPI;
    m_JoystickDirection = SafeDivide(offset, Vector2(Settings().Joystick.Radius));
    if (Length(m_JoystickDirection) > 1.0f)
    {
        m_JoystickDirection = Normalized(m_JoystickDirection);
        // Past the radius, a floating base is dragged after the pointer; a static one stays, and
        // only the direction is capped.
        if (!Settings().Joystick.IsStatic)
            m_JoystickPosition = joystickPositionFromMousePosAndDirection();
    }
    m_JoystickHandleLocalPosition = m_JoystickDirection;
}

void InputManager::resetJoystick()
{
    // Pixels: just enough to keep the old heading.
    constexpr float HeadingOffset = 0.05f;

    if (!Settings().IsUseJoystick)
        return;
    // Either way the old heading survives a new press: the first branch makes its length nearly 0,
    // the second keeps its length too.
    if (Settings().Joystick.IsResetDirection)
        m_JoystickPosition = getMousePosition() - Normalized(m_JoystickDirection) * HeadingOffset;
    else
        m_JoystickPosition = joystickPositionFromMousePosAndDirection();
    computeJoystick();
}

void InputManager::OnFrame()
{
    if (Settings().CalculateMultiTouch)
        calculateMultiTouch();
}

void InputManager::calculateCurrTouchList()
{
    m_CurrTouchList.clear();
    for (const Touch& touch : Input::Touches())
        if (!touch.IsLifted())
            m_CurrTouchList.emplace_back(touch).Position /= m_ScreenData.FinalDPI;
}

void InputManager::calculateMultiTouch()
{
    calculateCurrTouchList();
    // A changed count restarts the measurement, and gives all three lists the same size, which the
    // indexing below relies on.
    if (m_CurrTouchList.size() != m_InitTouchList.size())
        resetTouchLists();
    if (m_CurrTouchList.size() < 2)
        return;
    if (m_InitTouchList[0].FingerId != m_CurrTouchList[0].FingerId ||
        m_InitTouchList[1].FingerId != m_CurrTouchList[1].FingerId)
    {
        resetTouchLists();
        return;
    }

    // Fingers 2.0 apart at first, 2.8 last frame and 3.0 now give a zoom of 1.0 and a delta of
    // 0.2.
    m_TouchZoom = Spread(m_CurrTouchList) - Spread(m_InitTouchList);
    m_TouchZoomDelta = Spread(m_CurrTouchList) - Spread(m_LastTouchList);
    m_LastTouchList = m_CurrTouchList;
    if (m_TouchZoomDelta != 0.0f)
    {
        OnTouchZoom.Raise(TouchZoom());
        OnTouchZoomDelta.Raise(TouchZoomDelta());
    }
}

void InputManager::resetTouchLists()
{
    m_TouchZoom = m_TouchZoomDelta = 0.0f;
    m_InitTouchList = m_CurrTouchList;
    m_LastTouchList = m_CurrTouchList;
}
}
