/*
 * Runs a small rig through changes of animator state and compares the camera's pose and field of
 * view with worked values. An integer and a trigger on the animator choose a state, the state
 * picks one of the child views, and stepping the world brings the one real camera to that view by
 * a timed blend or a cut. A following view takes its place from a target plus offsets. The tests
 * therefore set values, step, and only then read the camera.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/cameras/CameraOffset.h"
#include "engine/animation/cameras/StateDrivenCamera.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

namespace
{
class VirtualCameraTest : public WorldTest
{
protected:
    // A transition asks for both the trigger and the matching number, so both are set before the
    // next step. The number alone would leave the animator in its present state.
    void SetState(int i_State)
    {
        Animator* animator = m_Rig->GetComponent<StateDrivenCamera>()->AnimatedTarget();
        animator->SetInteger(NameHash("State"), i_State);
        animator->SetTrigger(NameHash("Change"));
    }

    Vector3 Eye() const { return m_Camera->GetTransform()->Position(); }

    // Menu's condition gives no value and is met by 0. A change takes one second unless the state
    // entered has a blend entry; the one for Fight gives no time, which makes it a cut.
    SceneObject* m_Rig = Spawn(R"({
        "Animator": {"m_Controller": {"$type": "StateMachineController",
            "States": [{"Name": "Menu"}, {"Name": "Shop"}, {"Name": "Fight"}],
            "Transitions": [
                {"To": "Menu", "When": [{"Parameter": "Change"}, {"Parameter": "State", "Is": "Equal"}]},
                {"To": "Shop", "When": [{"Parameter": "Change"}, {"Parameter": "State", "Is": "Equal", "Value": 1}]},
                {"To": "Fight", "When": [{"Parameter": "Change"}, {"Parameter": "State", "Is": "Equal", "Value": 2}]}]}},
        "StateDrivenCamera": {"m_Camera": "Eye", "m_AnimatedTarget": ".", "m_DefaultBlend": 1,
            "m_States": [{"State": "Menu", "View": "Menu"}, {"State": "Shop", "View": "Shop"},
                         {"State": "Fight", "View": "Fight"}],
            "m_Blends": [{"To": "Fight"}]},
        "Children": [
            {"Name": "Eye", "Camera": {}},
            {"Name": "Menu", "Transform": {"Position": [2, 0, 0]}, "VirtualCamera": {"m_FieldOfView": 40}},
            {"Name": "Shop", "Transform": {"Position": [10, 0, 0], "Rotation": [0, 90, 0]}, "VirtualCamera": {}},
            {"Name": "Fight", "VirtualCamera": {"m_FollowOffset": [0, 5, -5], "m_Damping": [0.5, 0, 0]},
             "CameraOffset": {}}]})");
    // Members are initialised in the order they are declared, so this must stay below the rig that
    // it searches.
    Camera* m_Camera = m_Rig->GetComponentInChildren<Camera>();
};
}

TEST_F(VirtualCameraTest, AChangeOfStateEasesToItsCameraAndAnInterruptionStartsFromTheViewShown)
{
    Step();
    EXPECT_EQ(Eye().x, 2);

    // Game time stands still, so the blend has to run on unscaled time. Four steps of 0.125 s are
    // half of its second, where the ease is also at one half: x = (2 + 10) / 2 = 6, field of view
    // (40 + 60) / 2 = 50 with 60 as the default, and yaw 90 / 2 = 45.
    Time::SetScale(0);
    SetState(1);
    Step(4, 0.125f);
    EXPECT_NEAR(Eye().x, 6, 1e-4f);
    EXPECT_NEAR(m_Camera->FieldOfView(), 50, 1e-3f);
    EXPECT_NEAR(m_Camera->GetTransform()->EulerAngles().y, 45, 0.01f);

    // Turning back starts a new one-second blend from x = 6, the view shown, and not from Shop's
    // 10. Halfway to 2 is then 4.
    SetState(0);
    Step(4, 0.125f);
    EXPECT_NEAR(Eye().x, 4, 1e-4f);
    Step(4, 0.125f);
    EXPECT_EQ(Eye().x, 2);
}

TEST_F(VirtualCameraTest, ItJumpsToANewTargetThenTrailsItAtAnyFrameRateWithTheOffsetUndamped)
{
    SceneObject* fight = m_Rig->FindChild("Fight");
    Step();
    SetState(2);
    for (const int rate : {10, 240})
    {
        Transform* target = SceneObject::Create()->GetTransform();
        fight->GetComponent<VirtualCamera>()->SetFollow(target);
        // The second pass would otherwise begin with the offset left by the first. The new target
        // stands at the origin, so an exact match after one step shows that damping doesn't carry
        // over from the old target.
        fight->GetComponent<CameraOffset>()->SetOffset(Zero);
        Step();
        EXPECT_EQ(Eye(), Vector3(0, 5, -5));

        target->SetPosition({1, 0, 1});
        fight->GetComponent<CameraOffset>()->SetOffset(Up);
        // Both rates cover half a second, as 5 steps or as 120. Only x is damped, by 0.5, so it
        // covers 1 - 1/e = 0.6321 of the way, while y = 5 + 1 and z = -5 + 1 arrive in full.
        Step(rate / 2, 1.0f / static_cast<float>(rate));
        // With its target gone, the view must stay where it was for the step that follows.
        DestroyNow(target->GetSceneObject());
        Step();
        EXPECT_LT(Distance(Eye(), {0.6321f, 6.0f, -4.0f}), 1e-3f) << rate;
    }
}

TEST_F(VirtualCameraTest, OneThatTurnsWithItsTargetSwingsRoundItAndLooksAsFarRound)
{
    SceneObject* rig = Spawn(R"({
        "Animator": {"m_Controller": {"$type": "StateMachineController", "States": [{"Name": "Fight"}]}},
        "StateDrivenCamera": {"m_Camera": "Eye", "m_AnimatedTarget": ".", "m_States": [{"State": "Fight", "View": "Fight"}]},
        "Children": [
            {"Name": "Eye", "Camera": {}},
            {"Name": "Fight", "Transform": {"Rotation": [45, 0, 0]},
             "VirtualCamera": {"m_FollowOffset": [0, 5, -5], "m_TurnsWithFollow": true}}]})");
    Transform* target = SceneObject::Create()->GetTransform();
    target->SetPose({1, 0, 1}, AngleAxis(90, Up));
    rig->FindChild("Fight")->GetComponent<VirtualCamera>()->SetFollow(target);
    Step(2);
    // A quarter turn to the right puts the view behind the target again, looking down along its new forward.
    const Transform& eye = *rig->GetComponentInChildren<Camera>()->GetTransform();
    // The turn takes the offset (0, 5, -5) to (-5, 5, 0), and adding the target's (1, 0, 1) gives
    // (-4, 5, 1).
    EXPECT_LT(Distance(eye.Position(), {-4, 5, 1}), 1e-3f);
    EXPECT_LT(Distance(eye.Forward(), Normalized(Vector3(1, -1, 0))), 1e-3f);
}
