#pragma once

#include "engine/animation/pose/Pose.h"
#include "engine/scene/assets/Asset.h"

class Skeleton;

/// The part of a body that a layer plays on. A named bone stands for all below it, and the nearest named bone decides.
/// Root motion goes with the root bone.
class BodyMask : public Asset
{
public:
    static void Describe(Fields<BodyMask>& i_Fields);

    BodyMask() = default;
    explicit BodyMask(std::vector<std::string> i_Include, std::vector<std::string> i_Exclude = {});

    PoseMask Resolve(const Skeleton& i_Skeleton) const;

private:
    std::vector<std::string> m_Include;
    std::vector<std::string> m_Exclude;
};
