#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "support/WorldTest.h"

/// A fighter's real skeleton, and clips simple enough to work out by hand: they slide the head and the left foot
/// along x, where both rest at 0.
class AnimationTest : public WorldTest
{
protected:
    static constexpr float Tolerance = 1e-3f;

    /// Also saved under "<name>.json", for controllers to refer to. The root runs forward at a speed of its own.
    static AnimationClip* Slide(const std::string& i_Name, float i_From, float i_To, float i_Seconds = 1.0f,
                                bool i_IsLooping = false, float i_RootSpeed = 0.0f)
    {
        const auto track = [&](const char* i_Bone, Vector3 i_Start, Vector3 i_End) {
            return BoneTrack{NameHash(i_Bone), {{0.0f, i_Seconds}, {i_Start, i_End}}};
        };
        std::vector<BoneTrack> tracks{track("Head", Right * i_From, Right * i_To),
                                      track("LeftFoot", Right * i_From, Right * i_To),
                                      track(RootBoneName, Zero, Forward * i_RootSpeed * i_Seconds)};
        auto clip = std::make_unique<AnimationClip>(std::move(tracks), i_IsLooping);
        return static_cast<AnimationClip*>(Resources::Adopt(std::move(clip), i_Name + ".json"));
    }

    static AnimationClip* Still(float i_Value) { return Slide(fmt::format("Still{}", i_Value), i_Value, i_Value); }

    /// The model, with these members added to its template.
    SceneObject* SpawnModel(std::string_view i_Components = R"("Animator": {})")
    {
        SceneObject* model = Spawn(fmt::format(R"({{"Template": "models/skins/Rookie.glb", {}}})", i_Components));
        m_Animator = model->GetComponent<Animator>();
        return model;
    }

    float Head() const { return m_Animator->GetBone(eHumanBone::Head)->LocalPosition().x; }
    float Foot() const { return m_Animator->GetBone(eHumanBone::LeftFoot)->LocalPosition().x; }

    Handle<Animator> m_Animator;
};
