#pragma once

#include "engine/core/math/Vector.h"

#include <array>
#include <span>

/// From best to worst.
enum class eNavMeshPathStatus
{
    Complete,
    /// It ends as near to the destination as one can walk.
    Partial,
    /// One of the ends is nowhere near walkable ground.
    Invalid
};

/// The straight legs of a walk. Filling it allocates nothing.
class NavMeshPath
{
public:
    static constexpr std::size_t MaxCorners = 64;

    eNavMeshPathStatus Status() const { return m_Status; }
    /// In world space, from the start to the end.
    std::span<const Vector3> Corners() const { return {m_Corners.data(), m_Count}; }

    void Clear()
    {
        m_Status = eNavMeshPathStatus::Invalid;
        m_Count = 0;
    }

private:
    friend class PathFinder;

    eNavMeshPathStatus m_Status = eNavMeshPathStatus::Invalid;
    std::array<Vector3, MaxCorners> m_Corners{};
    std::size_t m_Count = 0;
};
