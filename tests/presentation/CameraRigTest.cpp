/*
 * Checks which view the camera rig takes and how the main camera blends, follows, shakes and
 * zooms. The fixture spawns the rig from its content file; the tests then raise the game's own
 * events, let time run and read the main camera, which shows the combined result of view and
 * effects. Tests about the fight call StartFight first, as it supplies the target and switches the
 * view. A time scale near or at zero plays the part of a hit pause.
 */
#include "engine/animation/cameras/StateDrivenCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/loop/GameManagerBase.h"
#include "loadout/managers/FightCardShopManager.h"
#include "loadout/managers/SkinShopManager.h"
#include "loadout/managers/WeaponShopManager.h"
#include "presentation/cameras/CameraFollow.h"
#include "presentation/cameras/CameraTargetSetter.h"
#include "presentation/shake/CameraShake.h"
#include "presentation/zoom/CameraZoom.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

using namespace Ravix::Game;
using Cameras::CameraZoom;
using Managers::eTransitionType;
using Managers::EventManager;
using RavixSDK::GameManagerBase;

namespace
{
class CameraRigTest : public WorldTest
{
protected:
    CameraRigTest()
    {
        Spawn(R"({"Template": "scenes/CameraRig.json"})");
        // One frame lets the rig settle on its first view before a test reads it.
        Step();
    }

    // The rig picks one camera by state; its name tells which view is live, even while the main
    // camera is still blending towards it.
    static std::string View() { return Scene::Find<StateDrivenCamera>()->LiveCamera()->Name(); }
    static Transform& Eye() { return *CameraManager::Instance()->MainCamera()->GetTransform(); }
    static float Lens() { return CameraManager::Instance()->MainCamera()->FieldOfView(); }

    // Creates the target before the transition event, so that the fight view has something to
    // follow when it goes live. Just one frame passes, so a test that needs the camera at rest has
    // to run on for longer.
    Transform* StartFight()
    {
        Transform* player = Make<Helpers::CameraTargetSetter>()->GetTransform();
        EventManager::OnTransitionHideComplete::Trigger(eTransitionType::Gameplay);
        Step();
        return player;
    }
};
}

TEST_F(CameraRigTest, OnlyTheGearShopsAndTheFightLeaveTheMenuView)
{
    // The rows build on each other: each event is raised in the view that the row before it left.
    // The card shop keeps the menu view, and a finished transition to the main menu does not end
    // the fight view; that takes the game reset.
    const std::pair<void (*)(), const char*> steps[] = {
        {[] { Shops::FightCards::FightCardShopManager::OnShopOpen.Raise(); }, "Menu View"},
        {[] { Shops::Weapons::WeaponShopManager::OnShopOpen.Raise(); }, "Shop View"},
        {[] { Shops::Skins::SkinShopManager::OnShopOpen.Raise(); }, "Shop View"},
        {[] { Shops::Weapons::WeaponShopManager::OnShopClose.Raise(); }, "Menu View"},
        {[] { EventManager::OnTransitionHideComplete::Trigger(eTransitionType::Gameplay); }, "Fight View"},
        {[] { EventManager::OnTransitionHideComplete::Trigger(eTransitionType::MainMenu); }, "Fight View"},
        {[] { GameManagerBase::OnGameReset.Raise(); }, "Menu View"}};
    for (const auto& [happening, view] : steps)
    {
        happening();
        Step();
        EXPECT_EQ(View(), view);
    }
}

TEST_F(CameraRigTest, TheShopViewIsBlendedToAndTheFightViewCutTo)
{
    // The start of the blend, from which the distances below are measured.
    const Vector3 menu = Eye().Position();
    Shops::Weapons::WeaponShopManager::OnShopOpen.Raise();
    std::vector<float> shares;
    for (int tenth = 1; tenth <= 5; ++tenth)
    {
        RunFor(0.1f);
        shares.push_back(Distance(menu, Eye().Position()));
    }
    // By the last sample, at 0.5 s, the blend is over, so its distance is the full way and the
    // others become shares of it. A smooth step 3t² - 2t³ gives 0.156 at a quarter of the 0.4 s,
    // 0.5 at half and 0.844 at three quarters.
    for (float& share : shares)
        share /= Distance(menu, Eye().Position());
    // The authored blend to the shop eases in and out over 0.4 s.
    EXPECT_THAT(shares, testing::Pointwise(testing::FloatNear(0.02f), {0.156f, 0.5f, 0.844f, 1.0f, 1.0f}));

    StartFight();
    // Taken one frame after the switch. A cut is already in place by then, while a blend would
    // still move the camera during the next two seconds.
    const Vector3 firstSeen = Eye().Position();
    RunFor(2);
    EXPECT_LT(Distance(firstSeen, Eye().Position()), 1e-3f);
}

TEST_F(CameraRigTest, TheFightViewFollowsShakesAndSettlesAtAGameReset)
{
    Transform* player = StartFight();
    // The player is about to move one unit to the right, and the camera should end up shifted by
    // just as much.
    const Vector3 rest = Eye().Position() + Right;
    player->SetPosition(Right);
    RunFor(3);
    EXPECT_LT(Distance(Eye().Position(), rest), 1e-3f);

    // With no duration it stays until it is stopped.
    CameraManager::Instance()->GetCameraShake()->AddBurstShake(0, 0, {1, 20});
    RunFor(5);
    // A shake swings through its rest position, so a single sample could miss it; half a second of
    // frames is searched instead.
    EXPECT_TRUE(RunUntil([&] { return Distance(Eye().Position(), rest) > 0.1f; }, 0.5f));

    // The reset has to end the endless shake. The fight view is then entered again, and since it
    // is cut to, half a second is enough to find the camera at rest.
    GameManagerBase::OnGameReset.Raise();
    EventManager::OnTransitionHideComplete::Trigger(eTransitionType::Gameplay);
    RunFor(0.5f);
    EXPECT_LT(Distance(Eye().Position(), rest), 1e-3f);
}

TEST_F(CameraRigTest, AShakeDoesNotPileUpInAHitPause)
{
    StartFight();
    RunFor(3);
    const Vector3 rest = Eye().Position();
    // Game time nearly stands still while frames keep coming. An offset added on every frame
    // without taking back the previous one would carry the camera more than one unit away.
    Time::SetScale(0.05f);
    CameraManager::Instance()->GetCameraShake()->AddBurstShake(0, 0, {1, 20});
    EXPECT_FALSE(RunUntil([&] { return Distance(Eye().Position(), rest) > 1.0f; }, 3));
}

TEST_F(CameraRigTest, AZoomGoesInHoldsAndComesBackEvenInAHitPause)
{
    StartFight();
    const float initial = Lens();
    // With game time stopped, the zoom can move only if it runs on unscaled time.
    Time::SetScale(0);
    CameraZoom::ZoomParameters().Raise();
    // After 0.025 s the lens is halfway between its own value and the default target of 30.
    Step(1, 0.025f);
    EXPECT_NEAR(Lens(), (initial + 30) / 2, 0.01f);
    // 0.195 s in, the zoom is complete and still holds.
    Step(17, 0.01f);
    EXPECT_EQ(Lens(), 30);
    // 0.285 s in, the lens must be back at exactly its first value, not just close to it.
    Step(9, 0.01f);
    EXPECT_EQ(Lens(), initial);
}

TEST_F(CameraRigTest, ZoomRequestsEndOnTheirLensAtAnyFrameRate)
{
    StartFight();
    const float initial = Lens();
    using enum CameraZoomModes;
    // Each request starts from the lens the previous one left. The request on channel 1 changes
    // nothing, and neither does the reset that also asks to stop, so both keep 20. The last row
    // zooms for a while and returns, which leaves the initial lens for the second pass.
    const std::pair<CameraZoom::ZoomParameters, float> requests[] = {
        {{.Mode = Set, .TargetFOV = 20, .TransitionDuration = 0}, 20},
        {{.Mode = Set, .Channel = 1}, 20},
        {{.Mode = Reset, .Stop = true}, 20},
        {{.Mode = Reset}, initial},
        {{.Mode = Set, .TargetFOV = -10, .RelativeFOV = true}, initial - 10},
        {{.Restore = true}, initial},
        {{.Mode = For}, initial}};
    // Long frames of 0.2 s can step over a whole transition, and the lens must still land on its
    // exact end value.
    for (const float frameTime : {FrameTime, 0.2f})
    {
        for (const auto& [request, lens] : requests)
        {
            request.Raise();
            RunFor(1, frameTime);
            EXPECT_EQ(Lens(), lens);
        }
    }
}

TEST_F(CameraRigTest, AFollowerLandsBehindItsTargetAndKeepsItsRotationWithNothingToLookAlong)
{
    auto* follower = Make<Helpers::CameraFollow>();
    Transform* target = SceneObject::Create()->GetTransform();
    // Turned by 90 degrees, the target looks along +X. Five units behind it and three above is (1
    // - 5, 3, 0), from where the camera looks back along (5, -3, 0).
    target->SetPose({1, 0, 0}, FromEuler(0, 90, 0));
    follower->SetTarget(target);
    // A single frame has to be enough: the follower lands at its place and does not glide there.
    Step(1, 0.1f);
    const Transform& camera = *follower->GetTransform();
    EXPECT_LT(Distance(camera.Position(), {-4, 3, 0}), 1e-4f);
    EXPECT_LT(Distance(camera.Forward(), Normalized(Vector3(5, -3, 0))), 1e-4f);

    const Vector3 heading = camera.Forward();
    // With no distance left the camera sits on its target, and the vector between them has no
    // direction to turn to.
    follower->DistanceToTarget = Zero;
    Step(2, 0.1f);
    EXPECT_LT(Distance(camera.Forward(), heading), 1e-4f);
}

TEST_F(CameraRigTest, ABillboardFacesTheMainCameraAndABoundCanvasTakesTheUiCamera)
{
    SceneObject* parent = Spawn(R"({"Children": [{"Name": "Sign", "FaceCamera": {}}]})");
    // The sign has to make up for its parent's turn, as its forward direction is compared in world
    // space.
    parent->GetTransform()->SetRotation(FromEuler(0, 90, 0));
    Step();
    EXPECT_LT(Distance(parent->FindChild("Sign")->GetTransform()->Forward(), Eye().Forward()), 1e-4f);

    const auto* canvas = Spawn(R"({"RectTransform": {}, "Canvas": {}, "UiCameraCanvasBinder": {"m_Canvas": "."}})")
                             ->GetComponent<Canvas>();
    // No frame passes after the spawn, so the binding has to happen as the object is created.
    EXPECT_EQ(canvas->Mode(), eCanvasMode::Camera);
    EXPECT_EQ(canvas->GetCamera(), CameraManager::Instance()->UICamera());
}
