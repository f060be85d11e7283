#pragma once

#include "sequencing/getters/TPropertyGet.h"

namespace Ravix::GetProperty
{
class PropertyTypeGetDirection : public TPropertyTypeGet<Vector3>
{
public:
    /// "Self", "Target", or a fixed direction.
    static std::unique_ptr<PropertyTypeGetDirection> CreateFromShorthand(const DataReader& i_Data);
};

class PropertyGetDirection : public TPropertyGet<PropertyTypeGetDirection, Vector3>
{
public:
    using SourceBase = PropertyTypeGetDirection;
    using TPropertyGet::TPropertyGet;

    PropertyGetDirection(const Vector3& i_Direction = Forward);
};

class GetDirectionSelf final : public SourceOf<GetDirectionSelf, PropertyGetDirection>
{
public:
    std::string String() const override { return "Self Direction"; }
    Vector3 Get(const Args& i_Args) const override;
};

class GetDirectionTarget final : public SourceOf<GetDirectionTarget, PropertyGetDirection>
{
public:
    std::string String() const override { return "Target Direction"; }
    Vector3 Get(const Args& i_Args) const override;
};

class GetDirectionVector final : public PropertyTypeGetDirection
{
public:
    explicit GetDirectionVector(const Vector3& i_Direction = Forward) : m_Direction(i_Direction) {}
    static PropertyGetDirection Create(const Vector3& i_Direction = Zero) { return i_Direction; }
    static void Describe(Fields<GetDirectionVector>& i_Fields);

    std::string String() const override { return Label(m_Direction); }
    Vector3 Get(const Args&) const override { return m_Direction; }

private:
    Vector3 m_Direction;
};

class GetDirectionVector3Zero final : public SourceOf<GetDirectionVector3Zero, PropertyGetDirection>
{
public:
    std::string String() const override { return "(0,0,0)"; }
};
}
