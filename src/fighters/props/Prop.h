#pragma once

#include "engine/animation/HumanBone.h"
#include "engine/scene/Transform.h"

BOOST_DESCRIBE_ENUM(eSpace, Self, World)

namespace Ravix::Game::Characters
{
/// A recorded pose of a prop.
struct PropPoseData
{
    static void Describe(Fields<PropPoseData>& i_Fields);

    void Save(const Transform& i_Transform);
    void Load(Transform& o_Transform) const;

    eSpace Space = eSpace::Self;
    eHumanBone Bone = eHumanBone::RightHand;
    Vector3 Position = Zero;
    Vector3 Rotation = Zero; ///< Euler degrees.
};

/// An authoring aid on a prop's template: keeps a pose for it.
class Prop : public Component
{
public:
    static void Describe(Fields<Prop>& i_Fields);

    const PropPoseData& Pose() const { return m_Pose; }

private:
    void savePose() { m_Pose.Save(*GetTransform()); }
    void loadPose() { m_Pose.Load(*GetTransform()); }

    PropPoseData m_Pose;
};

/// An authoring aid: finds the local pose to give an attach command.
class PropPositionHelper : public Component
{
public:
    static void Describe(Fields<PropPositionHelper>& i_Fields);

private:
    void setLocal();
    void preview() { GetTransform()->SetLocalPose(m_Position, FromEuler(m_Rotation)); }

    Vector3 m_Position = Zero;
    Vector3 m_Rotation = Zero;
};
}
