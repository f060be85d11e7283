#pragma once

#include "engine/core/Enum.h"

/// The bones that every fighter has. A model's bone is the object of the same name.
enum class eHumanBone
{
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LeftToes,
    RightToes
};
BOOST_DESCRIBE_ENUM(eHumanBone, Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot,
                    Spine, Chest, Neck, Head, LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftLowerArm,
                    RightLowerArm, LeftHand, RightHand, LeftToes, RightToes)

/// The bone on the floor whose movement in a clip is the clip's root motion.
inline constexpr const char* RootBoneName = "Root";
