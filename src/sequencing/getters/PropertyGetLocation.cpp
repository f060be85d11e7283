#include "sequencing/getters/PropertyGetLocation.h"

#include "engine/core/data/Fields.h"
#include "sequencing/locations/Positions.h"
#include "sequencing/locations/Rotations.h"

namespace Ravix::GetProperty
{
REGISTER_TYPE(GetLocationNone);
REGISTER_TYPE(GetLocationTrackRotationTowards);
REGISTER_TYPE(GetLocationTrackRotationAway);
REGISTER_TYPE(GetLocationMeleeSelfToTarget);
REGISTER_TYPE(GetLocationMeleeTargetToSelf);

PropertyGetLocation::PropertyGetLocation() : TPropertyGet(std::make_shared<GetLocationNone>()) {}

GetLocationTrackRotationTowards::GetLocationTrackRotationTowards(PropertyGetSceneObject i_Towards)
    : m_Towards(std::move(i_Towards))
{
}

void GetLocationTrackRotationTowards::Describe(Fields<GetLocationTrackRotationTowards>& i_Fields)
{
    i_Fields.Add("m_Towards", &GetLocationTrackRotationTowards::m_Towards);
}

std::string GetLocationTrackRotationTowards::String() const
{
    return fmt::format("Towards {0}", m_Towards.ToString());
}

Location GetLocationTrackRotationTowards::Get(const Args& i_Args) const
{
    return {Location::None.Position, MakeGoal<RotationTowards>(m_Towards.Get<Transform>(i_Args))};
}

GetLocationTrackRotationAway::GetLocationTrackRotationAway(PropertyGetSceneObject i_AwayFrom)
    : m_AwayFrom(std::move(i_AwayFrom))
{
}

void GetLocationTrackRotationAway::Describe(Fields<GetLocationTrackRotationAway>& i_Fields)
{
    i_Fields.Add("m_AwayFrom", &GetLocationTrackRotationAway::m_AwayFrom);
}

std::string GetLocationTrackRotationAway::String() const
{
    return fmt::format("Away {0}", m_AwayFrom.ToString());
}

Location GetLocationTrackRotationAway::Get(const Args& i_Args) const
{
    return {Location::None.Position, MakeGoal<RotationAway>(m_AwayFrom.Get<Transform>(i_Args))};
}

void TGetLocationTrackLocation::Describe(Fields<TGetLocationTrackLocation>& i_Fields)
{
    using Self = TGetLocationTrackLocation;
    i_Fields.Add("m_Distance", &Self::m_Distance)
        .Add("m_Axis", &Self::m_Axis)
        .Add("m_TrackTarget", &Self::m_TrackTarget)
        .Add("m_Rotation", &Self::m_Rotation);
}

Location TGetLocationTrackLocation::Get(const Args& i_Args) const
{
    const SceneObject* from = GetFrom(i_Args);
    Transform* to = GetTo(i_Args) ? GetTo(i_Args)->GetTransform() : nullptr;
    if (!from || !to)
        return Location::None;

    const Vector3 axes(m_Axis & X, m_Axis & Y, m_Axis & Z);
    Location goal(MakeGoal<PositionTowards>(to, axes, Zero, m_Distance), Location::None.Rotation);
    if (m_Rotation == Rotation::TowardsTarget)
        goal.Rotation = MakeGoal<RotationTowards>(to);
    else if (m_Rotation == Rotation::AwayFromTarget)
        goal.Rotation = MakeGoal<RotationAway>(to);

    if (m_TrackTarget)
        return goal;
    return goal.HasRotation(from) ? Location(goal.GetPosition(from), goal.GetRotation(from))
                                  : Location(goal.GetPosition(from));
}
}
