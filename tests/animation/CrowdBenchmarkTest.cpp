/*
 * Measures what a frame costs with six animated, colliding fighters, and checks that stepping them
 * allocates nothing. The test sets them in a ring, lets them close in, and then times 1000 steps
 * one by one. Each Jostler pushes its own body inwards and adds up how far its hand travels, so
 * the end of the test can tell that movement and animation really ran.
 */
#include "AnimatedFighterTest.h"

#include "engine/animation/BodyMask.h"
#include "engine/core/Allocations.h"
#include "engine/physics/CharacterController.h"

#include <chrono>

namespace
{
/// Shoves its way to the middle of the crowd.
struct Jostler : Component
{
    void OnFrame() override
    {
        // The direction to the world's origin, turned by 20 degrees so that the fighters also push
        // sideways past one another.
        const Vector3 inwards = AngleAxis(20, Up) * Normalized(-Flattened(GetTransform()->Position()));
        Body->Move((inwards * 3.0f + Down) * Time::Delta());
    }

    /// Reads the pose, as a hit box on the hand does.
    void OnLateFrame() override { HandTravel += Distance(std::exchange(LastHand, Hand->Position()), Hand->Position()); }

    Handle<CharacterController> Body;
    Handle<Transform> Hand;
    Vector3 LastHand = Zero;
    float HandTravel = 0;
};
}

using CrowdBenchmarkTest = AnimatedFighterTest;

TEST_F(CrowdBenchmarkTest, SixCollidingFightersWithThreeLayersAreCheapAndAllocateNothing)
{
    // The fixture's own model would otherwise be stepped and timed with the crowd.
    DestroyNow(m_Controller->GetSceneObject());
    Spawn(R"({"Transform": {"Position": [0, -0.5, 0], "Scale": [20, 1, 20]}, "BoxCollider": {}})");
    const auto clip = [](const char* i_Name) {
        return Resources::Load<AnimationClip>(fmt::format("clips/{}.clip.glb", i_Name));
    };

    std::vector<Jostler*> crowd;
    for (int i = 0; i < 6; ++i)
    {
        SceneObject* model = SpawnModel(R"("Animator": {"m_Controller": "animation/Locomotion.json"},
            "AnimationController": {}, "CharacterController": {"Center": [0, 1, 0]})");
        // Sixty degrees apart at a distance of 2, so each one starts outside the 1.8 that is
        // checked at the end.
        model->GetTransform()->SetPosition(AngleAxis(60.0f * i, Up) * Forward * 2.0f);
        m_Animator->SetFloat(NameHash("Speed"), 0.6f);
        // States() and Gestures() go through m_Controller, so it has to point at the new model
        // before the calls below.
        m_Controller = model->GetComponent<AnimationController>();
        m_Controller->Initialize(m_Character);
        States().SetState(clip("Stunned"), Resources::Load<BodyMask>("animation/UpperBody.json"), 0, Blend,
                          {0, 1, 0.6f, 0, 0});
        States().SetState(clip("Walk"), nullptr, 1, Blend, {0, 1, 0.3f, 0, 0});
        // A duration of 0 keeps the gesture running through the whole measurement.
        Gestures().CrossFade(clip("MenuIdle"), nullptr, eBlendMode::Additive, {0, 0, 1, false, 0, 0}, false);

        Jostler* jostler = crowd.emplace_back(model->AddComponent<Jostler>());
        jostler->Body = model->GetComponent<CharacterController>();
        jostler->Hand = m_Controller->GetBone(eHumanBone::RightHand);
    }
    // Lets the crowd meet, and leaves allocations made on first use behind, before the count is
    // taken.
    Step(300);

    // Sized before the count is read, so that its own memory isn't counted.
    std::vector<double> milliseconds(1000);
    const uint64_t allocations = AllocationCount();
    for (double& frame : milliseconds)
    {
        const auto start = std::chrono::steady_clock::now();
        Step();
        frame = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    EXPECT_EQ(AllocationCount(), allocations);

    // A crowd that stood still or fell off the floor would be cheap as well, so the cost counts
    // only together with these checks.
    for (const Jostler* jostler : crowd)
    {
        EXPECT_GT(jostler->HandTravel, 10);
        EXPECT_TRUE(jostler->Body->IsGrounded());
        EXPECT_LT(Length(jostler->GetTransform()->Position()), 1.8f);
    }

    // The median, since other work on the machine lengthens single frames.
    std::ranges::sort(milliseconds);
    const double median = milliseconds[milliseconds.size() / 2];
    RecordProperty("median_ms", fmt::format("{:.4f}", median));
#if !__has_feature(address_sanitizer)
    // The address sanitizer slows the code, so the limit is left out of such builds.
    EXPECT_LT(median, 0.2);
#endif
}
