#pragma once

#include "sequencing/getters/PropertyGetSceneObject.h"

namespace Ravix::GetProperty
{
class PropertyTypeGetLocation : public TPropertyTypeGet<Location>
{
};

class PropertyGetLocation : public TPropertyGet<PropertyTypeGetLocation, Location>
{
public:
    using SourceBase = PropertyTypeGetLocation;
    using TPropertyGet::TPropertyGet;

    PropertyGetLocation();
};

class GetLocationNone final : public SourceOf<GetLocationNone, PropertyGetLocation>
{
public:
    std::string String() const override { return "(none)"; }
    Location Get(const Args&) const override { return Location::None; }
};

class GetLocationTrackRotationTowards final : public SourceOf<GetLocationTrackRotationTowards, PropertyGetLocation>
{
public:
    explicit GetLocationTrackRotationTowards(PropertyGetSceneObject i_Towards = GetSceneObjectTarget::Create());
    static void Describe(Fields<GetLocationTrackRotationTowards>& i_Fields);

    std::string String() const override;
    Location Get(const Args& i_Args) const override;

private:
    PropertyGetSceneObject m_Towards;
};

class GetLocationTrackRotationAway final : public SourceOf<GetLocationTrackRotationAway, PropertyGetLocation>
{
public:
    explicit GetLocationTrackRotationAway(PropertyGetSceneObject i_AwayFrom = GetSceneObjectTarget::Create());
    static void Describe(Fields<GetLocationTrackRotationAway>& i_Fields);

    std::string String() const override;
    Location Get(const Args& i_Args) const override;

private:
    PropertyGetSceneObject m_AwayFrom;
};

/// Brings one side of a run up to the other.
class TGetLocationTrackLocation : public PropertyTypeGetLocation
{
public:
    enum Axis : int
    {
        X = 1,
        Y = 2,
        Z = 4
    };
    BOOST_DESCRIBE_NESTED_ENUM(Axis, X, Y, Z)

    enum class Rotation
    {
        None,
        TowardsTarget,
        AwayFromTarget
    };
    BOOST_DESCRIBE_NESTED_ENUM(Rotation, None, TowardsTarget, AwayFromTarget)

    static void Describe(Fields<TGetLocationTrackLocation>& i_Fields);

    Location Get(const Args& i_Args) const override;

protected:
    virtual SceneObject* GetFrom(const Args& i_Args) const = 0;
    virtual SceneObject* GetTo(const Args& i_Args) const = 0;

private:
    float m_Distance = 1.0f; ///< Metres short of the other side.
    Axis m_Axis = static_cast<Axis>(X | Z);
    bool m_TrackTarget = false; ///< Otherwise the goal is fixed when the getter is read.
    Rotation m_Rotation = Rotation::None;
};

class GetLocationMeleeSelfToTarget final : public TGetLocationTrackLocation
{
public:
    static PropertyGetLocation Create()
    {
        return PropertyGetLocation(std::make_shared<GetLocationMeleeSelfToTarget>());
    }
    std::string String() const override { return "Self to Target"; }

protected:
    SceneObject* GetFrom(const Args& i_Args) const override { return i_Args.Self(); }
    SceneObject* GetTo(const Args& i_Args) const override { return i_Args.Target(); }
};

class GetLocationMeleeTargetToSelf final : public TGetLocationTrackLocation
{
public:
    static PropertyGetLocation Create()
    {
        return PropertyGetLocation(std::make_shared<GetLocationMeleeTargetToSelf>());
    }
    std::string String() const override { return "Target to Self"; }

protected:
    SceneObject* GetFrom(const Args& i_Args) const override { return i_Args.Target(); }
    SceneObject* GetTo(const Args& i_Args) const override { return i_Args.Self(); }
};
}
