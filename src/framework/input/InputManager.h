#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Input.h"
#include "framework/input/ScreenData.h"
#include "framework/services/Singleton.h"

namespace RavixSDK
{
/// Turns one tracked finger into drags and a virtual joystick, and two fingers into a zoom.
class InputManager : public Singleton<InputManager>
{
public:
    static constexpr ExecutionOrderAttribute ExecutionOrder{eExecutionOrder::InputManager};

    static void Describe(Fields<InputManager>& i_Fields);

    static inline StaticEvent<Vector2> OnInputDown; ///< Pixels.
    static inline StaticEvent<> OnInputUp;
    static inline StaticEvent<Vector2> OnDrag;      ///< Inches since the press.
    static inline StaticEvent<Vector2> OnDragDelta; ///< Inches since the last fixed step.
    static inline StaticEvent<float> OnTouchZoom;
    static inline StaticEvent<float> OnTouchZoomDelta;

    /// While one finger is tracked, others are ignored.
    void InputDown(int i_ID);
    void InputUp(int i_ID);
    bool IsInputDown() const { return m_IsInputDown; }

    ScreenData GetScreenData() const { return m_ScreenData; }
    /// The tracked pointer, in pixels.
    Vector3 MousePosition() const { return {getMousePosition(), 0.0f}; }
    Vector2 Drag() const;
    Vector2 DeltaDrag() const;
    float TouchZoom() const { return m_TouchZoom / m_ScreenData.FinalDPI; }
    float TouchZoomDelta() const { return m_TouchZoomDelta / m_ScreenData.FinalDPI; }

    /// At most 1 long. It outlasts the release, until a level starts.
    const Vector2& JoystickDirection() const { return m_JoystickDirection; }
    /// The base, in pixels.
    const Vector2& JoystickPosition() const { return m_JoystickPosition; }
    /// As a fraction of the radius.
    const Vector2& JoystickHandleLocalPosition() const { return m_JoystickHandleLocalPosition; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFixedStep() override;
    void OnFrame() override;

    bool LogScreenData = false;

protected:
    void OnAwakeEvent() override;

private:
    static constexpr int NoFinger = -1;

    void onLevelStarted();
    void onScreenChanged(int i_Width, int i_Height);

    static const Touch* getTouchById(int i_ID);
    Vector2 getMousePosition() const;
    Vector2 mousePosNormalized() const { return getMousePosition() / m_ScreenData.FinalDPI; }
    void ResetValues();

    Vector2 joystickPositionFromMousePosAndDirection() const;
    void computeJoystick();
    void resetJoystick();

    void calculateCurrTouchList();
    void calculateMultiTouch();
    void resetTouchLists();

    ScreenData m_ScreenData;
    int m_FingerID = NoFinger;
    bool m_IsInputDown = false;
    bool m_IsJoystickActive = false;

    // In inches, as are the positions of the listed touches.
    Vector2 m_InputDownPosNormalized{0.0f};
    Vector2 m_LastInputPosNormalized{0.0f};
    Vector2 m_Drag{0.0f};
    Vector2 m_DeltaDrag{0.0f};
    float m_TouchZoom = 0.0f;
    float m_TouchZoomDelta = 0.0f;
    std::vector<Touch> m_InitTouchList;
    std::vector<Touch> m_LastTouchList;
    std::vector<Touch> m_CurrTouchList;

    Vector2 m_JoystickDirection{0.0f};
    Vector2 m_JoystickPosition{0.0f};
    Vector2 m_JoystickHandleLocalPosition{0.0f};
};
}
