#pragma once

#include "sequencing/getters/PropertyGetSceneObject.h"

namespace Ravix::GetProperty
{
class PropertyTypeGetPosition : public TPropertyTypeGet<Vector3>
{
public:
    /// "Self", "Target", or a fixed point.
    static std::unique_ptr<PropertyTypeGetPosition> CreateFromShorthand(const DataReader& i_Data);
};

class PropertyGetPosition : public TPropertyGet<PropertyTypeGetPosition, Vector3>
{
public:
    using SourceBase = PropertyTypeGetPosition;
    using TPropertyGet::TPropertyGet;

    PropertyGetPosition(const Vector3& i_Position = Zero);
};

class GetPositionSelf final : public SourceOf<GetPositionSelf, PropertyGetPosition>
{
public:
    std::string String() const override { return "Self"; }
    Vector3 Get(const Args& i_Args) const override;
};

class GetPositionTarget final : public SourceOf<GetPositionTarget, PropertyGetPosition>
{
public:
    std::string String() const override { return "Target"; }
    Vector3 Get(const Args& i_Args) const override;
};

class GetPositionVector3 final : public SourceOf<GetPositionVector3, PropertyGetPosition>
{
public:
    explicit GetPositionVector3(const Vector3& i_Position = Zero) : m_Position(i_Position) {}
    static void Describe(Fields<GetPositionVector3>& i_Fields);

    std::string String() const override { return Label(m_Position); }
    Vector3 Get(const Args&) const override { return m_Position; }

private:
    Vector3 m_Position;
};

class GetPositionVector2 final : public SourceOf<GetPositionVector2, PropertyGetPosition>
{
public:
    explicit GetPositionVector2(const Vector2& i_Point = {}) : m_Point(i_Point) {}
    static void Describe(Fields<GetPositionVector2>& i_Fields);

    std::string String() const override { return Label(m_Point); }
    Vector3 Get(const Args&) const override { return {m_Point, 0.0f}; }

private:
    Vector2 m_Point;
};

/// From an object's space into the world's.
class GetPositionTransformPoint final : public SourceOf<GetPositionTransformPoint, PropertyGetPosition>
{
public:
    explicit GetPositionTransformPoint(const Vector3& i_Point = Zero) : m_Point(i_Point) {}
    static void Describe(Fields<GetPositionTransformPoint>& i_Fields);

    std::string String() const override;
    Vector3 Get(const Args& i_Args) const override;

private:
    PropertyGetSceneObject m_From;
    PropertyGetPosition m_Point;
};

/// From the world's space into an object's.
class GetPositionTransformInversePoint final : public SourceOf<GetPositionTransformInversePoint, PropertyGetPosition>
{
public:
    explicit GetPositionTransformInversePoint(const Vector3& i_Point = Zero) : m_Point(i_Point) {}
    static void Describe(Fields<GetPositionTransformInversePoint>& i_Fields);

    std::string String() const override;
    Vector3 Get(const Args& i_Args) const override;

private:
    PropertyGetPosition m_Point;
    PropertyGetSceneObject m_To;
};
}
