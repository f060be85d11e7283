#pragma once

#include "sequencing/getters/PropertyGetDirection.h"

namespace Ravix::GetProperty
{
class PropertyTypeGetRotation : public TPropertyTypeGet<Quaternion>
{
public:
    enum class RotationSpace
    {
        Local,
        Global
    };
    BOOST_DESCRIBE_NESTED_ENUM(RotationSpace, Local, Global)

    /// "Self", "Target", or Euler angles.
    static std::unique_ptr<PropertyTypeGetRotation> CreateFromShorthand(const DataReader& i_Data);

protected:
    /// `NoRotation` without an object.
    static Quaternion rotationOf(const SceneObject* i_Object, RotationSpace i_Space);
};

class PropertyGetRotation : public TPropertyGet<PropertyTypeGetRotation, Quaternion>
{
public:
    using SourceBase = PropertyTypeGetRotation;
    using TPropertyGet::TPropertyGet;

    PropertyGetRotation();
    explicit PropertyGetRotation(const Quaternion& i_Rotation);
};

class GetRotationIdentity final : public SourceOf<GetRotationIdentity, PropertyGetRotation>
{
public:
    std::string String() const override { return "Identity"; }
    Quaternion Get(const Args&) const override { return Identity; }
};

class GetRotationSelf final : public SourceOf<GetRotationSelf, PropertyGetRotation>
{
public:
    static void Describe(Fields<GetRotationSelf>& i_Fields);

    std::string String() const override;
    Quaternion Get(const Args& i_Args) const override { return rotationOf(i_Args.Self(), m_Space); }

private:
    RotationSpace m_Space = RotationSpace::Global;
};

class GetRotationTarget final : public SourceOf<GetRotationTarget, PropertyGetRotation>
{
public:
    static void Describe(Fields<GetRotationTarget>& i_Fields);

    std::string String() const override;
    Quaternion Get(const Args& i_Args) const override { return rotationOf(i_Args.Target(), m_Space); }

private:
    RotationSpace m_Space = RotationSpace::Global;
};

class GetRotationEuler final : public SourceOf<GetRotationEuler, PropertyGetRotation>
{
public:
    GetRotationEuler(float i_X, float i_Y, float i_Z) : m_X(i_X), m_Y(i_Y), m_Z(i_Z) {}
    explicit GetRotationEuler(const Vector3& i_Degrees = Zero) : GetRotationEuler(i_Degrees.x, i_Degrees.y, i_Degrees.z)
    {
    }
    explicit GetRotationEuler(const Transform* i_Transform);
    static void Describe(Fields<GetRotationEuler>& i_Fields);

    std::string String() const override;
    Quaternion Get(const Args&) const override { return FromEuler(m_X, m_Y, m_Z); }

private:
    float m_X;
    float m_Y;
    float m_Z;
};

class GetRotationTowardsDirection final : public SourceOf<GetRotationTowardsDirection, PropertyGetRotation>
{
public:
    GetRotationTowardsDirection() = default;
    explicit GetRotationTowardsDirection(const Vector3& i_Direction) : m_Direction(i_Direction) {}
    static void Describe(Fields<GetRotationTowardsDirection>& i_Fields);

    static PropertyGetRotation CreateForward() { return Create(Forward); }
    static PropertyGetRotation CreateBackward() { return Create(Back); }
    static PropertyGetRotation CreateLeft() { return Create(Left); }
    static PropertyGetRotation CreateRight() { return Create(Right); }

    std::string String() const override;
    Quaternion Get(const Args& i_Args) const override { return LookRotation(m_Direction.Get(i_Args)); }

private:
    PropertyGetDirection m_Direction = GetDirectionVector3Zero::Create();
};
}
