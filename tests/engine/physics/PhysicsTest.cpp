/*
 * Checks the physics queries and the trigger events against shapes built from short pieces of
 * scene text. Queries are asked directly and must see a changed transform at once. Events are
 * mostly gathered by stepping the world: a Watcher beside a collider writes down who enters and
 * leaves, and the tests compare its list after each change. A mesh floor is also walked over to
 * find seams that catch.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/mesh/Mesh.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

// Notes an entry as "+Name" and an exit as "-Name", in the order of the calls. With the switch
// set, it disables the other collider from inside the callback, while events are still being
// handed out.
class Watcher final : public Component, public ITriggerListener
{
public:
    void OnTriggerEnter(Collider& i_Other) override
    {
        Heard.push_back("+" + i_Other.Name());
        if (SwitchesOffWhatEnters)
            i_Other.SetEnabled(false);
    }
    void OnTriggerExit(Collider& i_Other) override { Heard.push_back("-" + i_Other.Name()); }

    std::vector<std::string> Heard;
    bool SwitchesOffWhatEnters = false;
};

class PhysicsTest : public WorldTest
{
protected:
    Collider* Put(std::string i_Name, std::string_view i_Components)
    {
        // The tripled braces put one real pair around the components, so callers pass the inside
        // of a JSON object.
        SceneObject* object = Spawn(fmt::format("{{{}}}", i_Components));
        object->SetName(std::move(i_Name));
        return object->GetComponent<Collider>();
    }

    std::vector<std::string> Heard(Watcher* i_Watcher)
    {
        Step(1, 0.021f);
        // Takes the list and leaves it empty, so each call returns only what is new since the last
        // one.
        return std::exchange(i_Watcher->Heard, {});
    }
};

// The distances by shape: 5 - 0.5 x 2 for the scaled box, 7 - 3 for the turned one, (2.5 - 0.5) x
// 2 for the sphere, 6 - 2 for the lying capsule and 4.5 - 0.5 for the controller.
TEST_F(PhysicsTest, RaysAndOverlapsFindTheSurfaceOfEveryShape)
{
    // Each has its nearest point at (0, 0, 4).
    for (const char* shape :
         {R"("Transform": {"Position": [0, 0, 5], "Scale": [1, 1, 2]}, "BoxCollider": {})",
          R"("Transform": {"Position": [0, 0, 7], "Rotation": [0, 90, 0]}, "BoxCollider": {"Size": [6, 1, 1]})",
          R"("Transform": {"Scale": 2}, "SphereCollider": {"Center": [0, 0, 2.5]})",
          R"("Transform": {"Position": [0, 0, 6], "Rotation": [90, 0, 0]}, "CapsuleCollider": {"Height": 4})",
          R"("Transform": {"Position": [0, 0, 4.5]}, "CharacterController": {})"})
    {
        SCOPED_TRACE(shape);
        Collider* collider = Put("Shape", shape);
        // The direction is 3 long on purpose: its length must stretch neither the range nor the
        // point that is hit.
        const auto hit = Physics::Raycast(Zero, Forward * 3.0f, 10);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Other, collider);
        EXPECT_LT(Distance(hit->Point, Forward * 4.0f), 0.005f);
        EXPECT_LT(Distance(hit->Normal, Back), 0.02f);
        EXPECT_FALSE(Physics::Raycast(Zero, Forward, 3.9f));
        EXPECT_FALSE(Physics::Raycast(Forward * 4.3f, Forward, 10)) << "from inside";

        Collider* found[2];
        // From z = 3 the surface is 1 m away, so these two radii lie just short of it and just
        // past it.
        EXPECT_EQ(Physics::OverlapSphere(Forward * 3.0f, 0.99f, found), 0);
        EXPECT_EQ(Physics::OverlapSphere(Forward * 3.0f, 1.01f, found), 1);
        // The capsule's ends are 9 and 5 m off to the sides, so only a point within its length
        // comes near the shape.
        EXPECT_EQ(Physics::OverlapCapsule({-9, 0, 3}, {5, 0, 3}, 0.99f, found), 0);
        EXPECT_EQ(Physics::OverlapCapsule({-9, 0, 3}, {5, 0, 3}, 1.01f, found), 1);
        EXPECT_EQ(Physics::OverlapCapsule({-9, 0, 4.4f}, {5, 0, 4.4f}, 0.01f, found), 1) << "right through";
        DestroyNow(collider->GetSceneObject());
    }
}

TEST_F(PhysicsTest, QueriesFilterKeepTheirOrderAndFollowTransforms)
{
    Collider* far = Put("Far", R"("Transform": {"Position": [0, 0, 4]}, "BoxCollider": {})");
    Collider* trigger = Put("Trigger", R"("Transform": {"Position": [0, 0, 1]}, "BoxCollider": {"IsTrigger": true})");
    Collider* wall = Put("Wall", R"("Layer": "Environment", "Transform": {"Position": [0, 0, 2]}, "BoxCollider": {})");

    // The trigger is the nearest of the three, but a ray passes through triggers unless told
    // otherwise.
    EXPECT_EQ(Physics::Raycast(Zero, Forward, 9)->Other, wall);
    EXPECT_EQ(Physics::Raycast(Zero, Forward, 9, LayerMask::Of({"Default"}))->Other, far);
    // A ray without a direction finds nothing, rather than dividing by its length.
    EXPECT_FALSE(Physics::Raycast(Zero, Zero, 9));

    Collider* found[2];
    // Three colliders are in reach but only two fit. The count stops at the size of the array, and
    // the order is that of creation, not of distance.
    EXPECT_EQ(Physics::OverlapSphere(Zero, 9, found, LayerMask::Everything(), eTriggers::Include), 2);
    EXPECT_THAT(found, ElementsAre(far, trigger));
    // No step follows, so the query itself has to notice the move.
    far->GetTransform()->SetPosition(Up * 20.0f);
    EXPECT_EQ(Physics::OverlapSphere(Zero, 9, found), 1);
    EXPECT_EQ(found[0], wall);
}

TEST_F(PhysicsTest, AMeshIsFoundAndWalkedOverWithoutCatchingOnItsSeams)
{
    MeshData strip;
    for (uint32_t row = 0; row <= 20; ++row)
    {
        const float z = static_cast<float>(row) * 0.5f;
        strip.Positions.insert(strip.Positions.end(), {{-2, 0, z}, {2, 0, z}});
    }
    // Each corner makes a triangle with the next two, 40 from 42 points. Their winding alternates,
    // so the floor must hold from above whichever way a triangle faces.
    for (uint32_t corner = 0; corner < 40; ++corner)
        strip.Indices.insert(strip.Indices.end(), {corner, corner + 1, corner + 2});
    // A triangle with no area, which must do no harm.
    strip.Indices.insert(strip.Indices.end(), {3, 3, 4});
    auto* floor = Make<MeshCollider>();
    EXPECT_FALSE(Physics::Raycast({0, 5, 1}, Down, 9)) << "it has no mesh yet";
    floor->SetMesh(Mesh::Create("Strip", strip));
    floor->GetTransform()->SetPosition(Up);

    EXPECT_NEAR(Physics::Raycast({0, 5, 1}, Down, 9).value_or(RaycastHit{}).Distance, 4, 1e-4f);
    Collider* found[1];
    // The strip ends at x = 2, so this point is 1 m from its edge.
    EXPECT_EQ(Physics::OverlapSphere({3, 1, 5}, 0.99f, found), 0);
    EXPECT_EQ(Physics::OverlapSphere({3, 1, 5}, 1.01f, found), 1);

    auto* walker = Make<CharacterController>();
    walker->GetTransform()->SetPosition(Up * 2.08f);
    for (int frame = 0; frame < 120; ++frame)
    {
        Step();
        walker->Move(Vector3(0.5f, -9, 4) * FrameTime);
        // The floor takes away the fall, and the rest must come through whole in every frame. A
        // seam that catches would show as lost speed or as a hit from the side.
        ASSERT_LT(Distance(walker->Velocity(), {0.5f, 0, 4}), 0.01f) << frame;
        ASSERT_TRUE(walker->IsGrounded() && !walker->HitSide());
    }
}

TEST_F(PhysicsTest, ATriggerHearsEveryWayOfEnteringAndLeaving)
{
    auto* zone = static_cast<SphereCollider*>(Put("Zone", R"("Layer": "Detector",
        "SphereCollider": {"Radius": 2, "IsTrigger": true})"));
    Watcher* watcher = zone->GetSceneObject()->AddComponent<Watcher>();
    Collider* a = Put("A", R"("CharacterController": {})");
    Collider* b = Put("B", R"("Transform": {"Position": [4, 0, 0]}, "BoxCollider": {})");
    Watcher* watcherOfB = b->GetSceneObject()->AddComponent<Watcher>();

    // A second step without a change must bring no event, so an overlap is told only when it
    // begins and ends.
    EXPECT_THAT(Heard(watcher), ElementsAre("+A"));
    EXPECT_THAT(Heard(watcher), IsEmpty());
    // The near side of B is at 3.5, which a radius of 2 misses and 5 reaches.
    zone->SetRadius(5);
    EXPECT_THAT(Heard(watcher), ElementsAre("+B"));
    // Changing the layer alone ends the overlap, and the next change begins it again, though A
    // hasn't moved.
    a->GetSceneObject()->SetLayer(Layers::FromName("Corpse"));
    EXPECT_THAT(Heard(watcher), ElementsAre("-A"));
    a->GetSceneObject()->SetLayer(Layers::FromName("Invisible"));
    b->GetTransform()->SetPosition(Right * 9.0f);
    EXPECT_THAT(Heard(watcher), ElementsAre("-B", "+A"));
    // The exit of a destroyed object must still reach the listener while its collider can give its
    // name.
    Destroy(a->GetSceneObject());
    b->GetTransform()->SetPosition(Zero);
    EXPECT_THAT(Heard(watcher), ElementsAre("+B", "-A"));
    zone->GetSceneObject()->SetActive(false);
    // Read without a step, so switching the zone off has to tell B at once. B is no trigger
    // itself, yet its listener hears of the zone each time.
    EXPECT_THAT(watcherOfB->Heard, ElementsAre("+Zone", "-Zone", "+Zone", "-Zone"));
}

TEST_F(PhysicsTest, AListenerMaySwitchCollidersOff)
{
    Collider* zone = Put("Zone", R"("BoxCollider": {"IsTrigger": true})");
    Watcher* watcher = zone->GetSceneObject()->AddComponent<Watcher>();
    watcher->SwitchesOffWhatEnters = true;
    Put("A", R"("Transform": {"Position": [0.9, 0, 0]}, "BoxCollider": {})");
    // Turned by 45 degrees, its bounds reach to 0.29 and overlap the zone's, but its nearest face
    // is 0.91 from the middle while the zone's corner is at 0.71. It must not be heard.
    Put("Near", R"("Transform": {"Position": [1, 0, 1], "Rotation": [0, 45, 0]}, "BoxCollider": {})");
    Put("B", R"("SphereCollider": {})");
    // Switching A off brings its exit before B enters, and B must not be skipped because of it.
    EXPECT_THAT(Heard(watcher), ElementsAre("+A", "-A", "+B", "-B"));
}
}
