#pragma once

#include "engine/core/BlockPool.h"
#include "engine/core/math/Quaternion.h"

#include <memory>

class SceneObject;

/// Stands for "no rotation at all", as opposed to the identity.
inline constexpr Quaternion NoRotation{0.0f, 0.0f, 0.0f, 0.0f};

// The source, in all of these, is the object that is being moved.

class IPosition
{
public:
    virtual ~IPosition() = default;
    virtual bool HasPosition(const SceneObject* i_Source) const = 0;
    virtual Vector3 GetPosition(const SceneObject* i_Source) const = 0;
};

class IRotation
{
public:
    virtual ~IRotation() = default;
    virtual bool HasRotation(const SceneObject* i_Source) const = 0;
    virtual Quaternion GetRotation(const SceneObject* i_Source) const = 0;
};

class ILocation : public IPosition, public IRotation
{
};

/// A part of a goal. Every strike makes its own, so their memory is reused.
template <class T, class... A>
std::shared_ptr<const T> MakeGoal(A&&... i_Arguments)
{
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<A>(i_Arguments)...);
}

/// The goal of a motion warp. Each part is absent, fixed, or follows another object and is worked out at every read.
class Location final : public ILocation
{
public:
    static const Location None;

    Location() = default;
    explicit Location(const Vector3& i_Position);
    explicit Location(const Quaternion& i_Rotation);
    Location(const Vector3& i_Position, const Quaternion& i_Rotation);
    Location(std::shared_ptr<const IPosition> i_Position, std::shared_ptr<const IRotation> i_Rotation);

    bool HasPosition(const SceneObject* i_Source) const override;
    Vector3 GetPosition(const SceneObject* i_Source) const override;
    bool HasRotation(const SceneObject* i_Source) const override;
    Quaternion GetRotation(const SceneObject* i_Source) const override;

    std::shared_ptr<const IPosition> Position;
    std::shared_ptr<const IRotation> Rotation;
};
