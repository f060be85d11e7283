#pragma once

#include "engine/core/math/Quaternion.h"

#include <vector>

/// One bone's place in its parent's space or, in an additive pose, the change to that place.
struct BonePose
{
    Vector3 Position = Zero;
    Quaternion Rotation = Identity;
    Vector3 Scale = One;
    bool IsAnimated = false; ///< Some clip had a say in it. Other bones are left to whoever else moves them.
};

/// A stretch of travel, in the space that the model had at its start.
struct RootMotion
{
    Vector3 Position = Zero;
    Quaternion Rotation = Identity;
};

/// A skeleton's bones, in its order, and how far the model travelled during the step that led to them.
struct Pose
{
    std::vector<BonePose> Bones;
    RootMotion Motion;
};

/// How much of a layer reaches each bone and the root motion. Without bones, all of it reaches every bone.
struct PoseMask
{
    std::vector<bool> Bones;
    bool HasRootMotion = true;
};

/// One stretch of travel after the other.
RootMotion Chain(const RootMotion& i_First, const RootMotion& i_Second);
/// The travel that leads from the end of one stretch to the end of another with the same start.
RootMotion Between(const RootMotion& i_From, const RootMotion& i_To);

/// The change that, added to the reference, gives the bone.
BonePose Difference(const BonePose& i_Reference, const BonePose& i_Bone);

/// Moves a pose towards a layer of the same skeleton, by a weight from 0 to 1.
void BlendPose(Pose& o_Pose, const Pose& i_Layer, float i_Weight, const PoseMask& i_Mask = {});
/// Adds a share, from 0 to 1, of an additive layer's changes.
void AddPose(Pose& o_Pose, const Pose& i_Changes, float i_Weight, const PoseMask& i_Mask = {});
