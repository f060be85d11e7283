#pragma once

#include "engine/navigation/NavBake.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class NavMeshData;
class NavMeshPath;
class PathFinder;

/// The walkable ground among the colliders of its object and that object's descendants. Agents can use it while it is
/// enabled and has data.
class NavMeshSurface final : public Component
{
public:
    static void Describe(Fields<NavMeshSurface>& i_Fields);

    /// The best answer of all the surfaces in use; a path never crosses from one to another.
    static void FindPath(const Vector3& i_From, const Vector3& i_To, NavMeshPath& o_Path);

    NavMeshSurface();
    ~NavMeshSurface() override;

    void OnEnabled() override { AddData(); }
    void OnDisabled() override { RemoveData(); }

    NavMeshData* Data() const { return m_Data; }
    /// Counts from the next `AddData`.
    void SetData(NavMeshData* i_Data);

    /// Puts the data to use where the object stands now, in place of what it added before.
    void AddData();
    void RemoveData();

    /// For tools: measures the ground anew. Logs an error and leaves the data alone when there is none to walk on.
    bool Bake(NavMeshData& o_Data) const;

private:
    Handle<NavMeshData> m_Data;
    LayerMask m_Layers = LayerMask::Everything();
    NavBakeSettings m_Settings;
    std::unique_ptr<PathFinder> m_Finder;
};
