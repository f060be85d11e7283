/*
 * Copies a pose from a transform into fields and back. PropPoseData does so in the space that its
 * own field names, while PropPositionHelper works in local space only. The Describe functions list
 * the fields and offer the private methods as named actions.
 */
#include "fighters/props/Prop.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Characters
{
REGISTER_TYPE(Prop);
REGISTER_TYPE(PropPositionHelper);

void PropPoseData::Describe(Fields<PropPoseData>& i_Fields)
{
    i_Fields.Add("Space", &PropPoseData::Space)
        .Add("Bone", &PropPoseData::Bone)
        .Add("Position", &PropPoseData::Position)
        .Add("Rotation", &PropPoseData::Rotation);
}

void PropPoseData::Save(const Transform& i_Transform)
{
    // Space decides what the stored numbers mean. If it changes after a save, Load() takes local
    // numbers for world ones, or the reverse, so the pose has to be saved again.
    const bool isLocal = Space == eSpace::Self;
    Position = isLocal ? i_Transform.LocalPosition() : i_Transform.Position();
    Rotation = isLocal ? i_Transform.LocalEulerAngles() : i_Transform.EulerAngles();
}

void PropPoseData::Load(Transform& o_Transform) const
{
    if (Space == eSpace::Self)
        o_Transform.SetLocalPose(Position, FromEuler(Rotation));
    else
        o_Transform.SetPose(Position, FromEuler(Rotation));
}

void Prop::Describe(Fields<Prop>& i_Fields)
{
    i_Fields.Add("m_Pose", &Prop::m_Pose).Action("savePose", &Prop::savePose).Action("loadPose", &Prop::loadPose);
}

void PropPositionHelper::Describe(Fields<PropPositionHelper>& i_Fields)
{
    i_Fields.Add("m_Position", &PropPositionHelper::m_Position)
        .Add("m_Rotation", &PropPositionHelper::m_Rotation)
        .Action("setLocal", &PropPositionHelper::setLocal)
        .Action("preview", &PropPositionHelper::preview);
}

// The reverse of preview(): both use the local pose, so a capture followed by a preview leaves the
// prop where it is.
void PropPositionHelper::setLocal()
{
    m_Position = GetTransform()->LocalPosition();
    m_Rotation = GetTransform()->LocalEulerAngles();
}
}
