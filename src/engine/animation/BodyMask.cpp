/*
 * Turns the bone names of a mask into one flag for each bone of a skeleton, in the skeleton's own
 * order, plus a flag for root motion.
 */
#include "engine/animation/BodyMask.h"

#include "engine/animation/HumanBone.h"
#include "engine/animation/pose/Skeleton.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(BodyMask);

namespace
{
bool Names(const std::vector<std::string>& i_Bones, std::string_view i_Bone)
{
    return std::ranges::find(i_Bones, i_Bone) != i_Bones.end();
}
}

void BodyMask::Describe(Fields<BodyMask>& i_Fields)
{
    i_Fields.Add("Include", &BodyMask::m_Include).Add("Exclude", &BodyMask::m_Exclude);
}

BodyMask::BodyMask(std::vector<std::string> i_Include, std::vector<std::string> i_Exclude)
    : m_Include(std::move(i_Include)), m_Exclude(std::move(i_Exclude))
{
}

PoseMask BodyMask::Resolve(const Skeleton& i_Skeleton) const
{
    // Climbs from the bone towards the model and stops at the first named ancestor. At each step
    // the exclusion is tested first, so a name in both lists is out. With Spine included and Head
    // excluded, Neck is covered through Spine, while Head and all below it are not.
    const auto covers = [&](const Transform* i_Bone) {
        for (; i_Bone && i_Bone != i_Skeleton.Model() && !Names(m_Exclude, i_Bone->Name()); i_Bone = i_Bone->Parent())
            if (Names(m_Include, i_Bone->Name()))
                return true;
        return false;
    };

    PoseMask mask{{}, Names(m_Include, RootBoneName)};
    for (const Skeleton::Bone& bone : i_Skeleton.Bones())
        mask.Bones.push_back(covers(bone.Joint));
    return mask;
}
