/*
 * Combines poses bone by bone, and root motion as one more part. BlendPose moves towards a layer's
 * places, while AddPose puts a share of changes, such as Difference makes, on top of what is
 * there. Bones are matched by index alone, so a layer, and a mask that isn't empty, must cover
 * every bone of the pose.
 */
#include "engine/animation/pose/Pose.h"

namespace
{
bool Reaches(const PoseMask& i_Mask, std::size_t i_Bone)
{
    return i_Mask.Bones.empty() || i_Mask.Bones[i_Bone];
}

BonePose Blend(const BonePose& i_From, const BonePose& i_To, float i_Weight)
{
    return {Lerp(i_From.Position, i_To.Position, i_Weight), Lerp(i_From.Rotation, i_To.Rotation, i_Weight),
            Lerp(i_From.Scale, i_To.Scale, i_Weight), true};
}

RootMotion Blend(const RootMotion& i_From, const RootMotion& i_To, float i_Weight)
{
    return {Lerp(i_From.Position, i_To.Position, i_Weight), Lerp(i_From.Rotation, i_To.Rotation, i_Weight)};
}
}

RootMotion Chain(const RootMotion& i_First, const RootMotion& i_Second)
{
    // The second stretch is told in the space where the first one ends, so the first rotation must
    // turn it before the positions add up.
    return {i_First.Position + i_First.Rotation * i_Second.Position, Normalized(i_First.Rotation * i_Second.Rotation)};
}

RootMotion Between(const RootMotion& i_From, const RootMotion& i_To)
{
    const Quaternion back = Inverse(i_From.Rotation);
    return {back * (i_To.Position - i_From.Position), back * i_To.Rotation};
}

BonePose Difference(const BonePose& i_Reference, const BonePose& i_Bone)
{
    // Scale changes are kept around 1: from 1.2 to 1.5 is 1.3, and AddPose takes the 1 off again,
    // 1.2 + 1.3 - 1 = 1.5.
    return {i_Bone.Position - i_Reference.Position, Inverse(i_Reference.Rotation) * i_Bone.Rotation,
            One + i_Bone.Scale - i_Reference.Scale, true};
}

void BlendPose(Pose& o_Pose, const Pose& i_Layer, float i_Weight, const PoseMask& i_Mask)
{
    for (std::size_t i = 0; i < o_Pose.Bones.size(); ++i)
    {
        BonePose& bone = o_Pose.Bones[i];
        // Blending marks a bone as animated, so one that neither side animates is passed over and
        // stays free.
        if (Reaches(i_Mask, i) && (bone.IsAnimated || i_Layer.Bones[i].IsAnimated))
            bone = Blend(bone, i_Layer.Bones[i], i_Weight);
    }
    if (i_Mask.HasRootMotion)
        o_Pose.Motion = Blend(o_Pose.Motion, i_Layer.Motion, i_Weight);
}

void AddPose(Pose& o_Pose, const Pose& i_Changes, float i_Weight, const PoseMask& i_Mask)
{
    for (std::size_t i = 0; i < o_Pose.Bones.size(); ++i)
    {
        if (!Reaches(i_Mask, i) || !i_Changes.Bones[i].IsAnimated)
            continue;
        // Blending from the unchanged bone scales the change: half of a scale change of 1.3 is
        // 1.15.
        const BonePose change = Blend(BonePose{}, i_Changes.Bones[i], i_Weight);
        BonePose& bone = o_Pose.Bones[i];
        bone = {bone.Position + change.Position, bone.Rotation * change.Rotation, bone.Scale + change.Scale - One,
                true};
    }
    if (i_Mask.HasRootMotion)
        o_Pose.Motion = Chain(o_Pose.Motion, Blend(RootMotion{}, i_Changes.Motion, i_Weight));
}
