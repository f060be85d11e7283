/*
 * Feeds queued touches to the input manager and checks the joystick, the press state and the zoom
 * it derives from them. The density of 100 pixels to the inch makes distances easy to follow: a
 * joystick radius of 1 inch is 100 pixels.
 */
#include "framework/input/InputManager.h"
#include "engine/platform/Screen.h"
#include "framework/settings/GameConfig.h"
#include "support/WorldTest.h"

using namespace RavixSDK;

namespace
{
/// The shipped HUD on a screen of 100 pixels to the inch, with a joystick of 1 inch.
class Steering : public WorldTest
{
protected:
    void SetUp() override
    {
        Screen::SetDpi(100.0f);
        Settings().Joystick = {.IsResetDirection = true, .Radius = 1.0f};
        m_Input = InputManager::Instance();
        Spawn(R"({"RectTransform": {}, "Canvas": {}, "HUDManager": {},
                  "Children": [{"Name": "Input", "BasicButton": {}}, {"Name": "LEVEL ID", "Text": {}}]})");
        Step();
    }

    static InputVariablesEditor& Settings() { return GameConfig::Instance()->Input; }

    // Moves along x alone and lets two frames pass, so the touch has been handled when the call
    // returns.
    void Finger(int i_Id, eTouchPhase i_Phase, float i_X)
    {
        Input::QueueTouch(i_Id, i_Phase, {i_X, 500.0f});
        Step(2);
    }

    InputManager* m_Input = nullptr;
};
}

TEST_F(Steering, TheJoystickFollowsTheDrag)
{
    const struct
    {
        float Radius;
        bool IsStatic;
        // A drag of 50 is half the radius, hence 0.5. A drag of 200 is capped at 1 and pulls the
        // base along to 100 pixels behind the finger, 500 - 100 = 400, unless the joystick is
        // static. A radius of 0 gives no direction instead of a division by zero.
        float Drag, Direction, Base;
    } cases[] = {{1, false, 50, 0.5f, 300}, {1, false, 200, 1, 400}, {1, true, 200, 1, 300}, {0, false, 200, 0, 300}};
    for (const auto& each : cases)
    {
        Settings().Joystick.Radius = each.Radius;
        Settings().Joystick.IsStatic = each.IsStatic;
        Finger(0, eTouchPhase::Began, 300.0f);
        Finger(0, eTouchPhase::Moved, 300.0f + each.Drag);
        Finger(0, eTouchPhase::Ended, 300.0f + each.Drag);
        EXPECT_NEAR(m_Input->JoystickDirection().x, each.Direction, 1e-3f);
        EXPECT_NEAR(m_Input->JoystickPosition().x, each.Base, 0.1f);
    }
}

TEST_F(Steering, ASecondFingerNeitherSteersNorReleases)
{
    Finger(0, eTouchPhase::Began, 300.0f);
    Finger(0, eTouchPhase::Moved, 400.0f);
    // The second finger lies left of the first, so if it steered, the direction would turn
    // negative.
    Finger(1, eTouchPhase::Began, 100.0f);
    Finger(1, eTouchPhase::Ended, 50.0f);
    EXPECT_TRUE(m_Input->IsInputDown());
    EXPECT_NEAR(m_Input->JoystickDirection().x, 1.0f, 1e-3f);
    Finger(0, eTouchPhase::Ended, 400.0f);
    EXPECT_FALSE(m_Input->IsInputDown());
}

TEST_F(Steering, TwoFingersZoomOnlyWhenSwitchedOnAndWhenTheirDistanceChanges)
{
    std::vector<float> zooms;
    InputManager::OnTouchZoom.Subscribe([&](float i_Zoom) { zooms.push_back(i_Zoom); });
    Finger(0, eTouchPhase::Began, 300.0f);
    Finger(1, eTouchPhase::Began, 400.0f);
    // Changes the distance while zooming is off, and must go unheard.
    Finger(1, eTouchPhase::Moved, 500.0f);
    Settings().CalculateMultiTouch = true;
    // Frames in which both fingers rest raise no event either. The next move widens the gap from
    // 200 to 400 pixels, which is 2 inches and makes a zoom of 0.02.
    Step(3);
    Finger(1, eTouchPhase::Moved, 700.0f);
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_FLOAT_EQ(zooms[0], 2.0f / 100.0f);
}

TEST_F(Steering, ADeviceWithNoDensityIsTakenToHave320)
{
    Screen::SetDpi(0.0f);
    ScreenData data;
    data.CalculateData(false);
    // At the assumed 320 the test screen of 1080 by 1920 pixels measures 1080 / 320 = 3.375 by
    // 1920 / 320 = 6 inches.
    EXPECT_EQ(data.ScreenSizeInch(), Vector2(3.375f, 6.0f));
}
