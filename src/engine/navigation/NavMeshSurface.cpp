/*
 * Measures walkable ground from colliders and answers path requests over the surfaces in use.
 * AddData builds a PathFinder from the baked data at the object's present pose and puts the
 * surface on a shared list; RemoveData undoes both. FindPath asks each listed surface and keeps
 * the best answer. Bake only fills the data it is given, so a finder already in use doesn't change
 * until the next AddData.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Log.h"
#include "engine/core/WorldLocal.h"
#include "engine/core/data/Fields.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/PathFinder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace
{
// A live surface in this list has a finder, which FindPath uses unchecked: AddData lists it only
// once the finder exists, and RemoveData unlists it before dropping the finder.
WorldLocal<std::vector<Handle<NavMeshSurface>>> s_InUse;
}

REGISTER_TYPE(NavMeshSurface);

void NavMeshSurface::Describe(Fields<NavMeshSurface>& i_Fields)
{
    i_Fields.Add("Data", &NavMeshSurface::m_Data)
        .Add("Layers", &NavMeshSurface::m_Layers)
        .Add("Settings", &NavMeshSurface::m_Settings);
}

void NavMeshSurface::FindPath(const Vector3& i_From, const Vector3& i_To, NavMeshPath& o_Path)
{
    o_Path.Clear();
    NavMeshPath candidate;
    for (const NavMeshSurface* surface : *s_InUse)
    {
        // Stale handles are skipped here and swept out by the next RemoveData.
        if (!surface)
            continue;
        surface->m_Finder->Find(i_From, i_To, candidate);
        // Lower statuses are better. On a tie the surface listed first wins, even if a later
        // partial path ends nearer.
        if (candidate.Status() < o_Path.Status())
            o_Path = candidate;
    }
}

// Defined here, where PathFinder is a complete type, as its unique_ptr needs.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::SetData(NavMeshData* i_Data)
{
    m_Data = i_Data;
}

void NavMeshSurface::AddData()
{
    // Keeps a repeated call from listing the surface twice.
    RemoveData();
    if (!m_Data)
        return;
    m_Finder = PathFinder::Create(m_Data->Ground(), GetTransform()->Position(), GetTransform()->Rotation());
    if (m_Finder)
        s_InUse->emplace_back(this);
    else
        Log::Error("{}: the navigation data is empty or damaged; run ravix-edit bake-nav", GetSceneObject()->Path());
}

void NavMeshSurface::RemoveData()
{
    std::erase_if(*s_InUse, [this](const NavMeshSurface* i_Surface) { return !i_Surface || i_Surface == this; });
    m_Finder.reset();
}

bool NavMeshSurface::Bake(NavMeshData& o_Data) const
{
    std::vector<Collision::Triangle> triangles;
    for (const Collider* collider : GetComponentsInChildren<Collider>())
    {
        if (collider->IsEnabled() && !collider->IsTrigger() && !collider->IsWalker() &&
            m_Layers.Contains(collider->GetSceneObject()->Layer()))
            Collision::AppendTriangles(collider->WorldShape(), triangles);
    }
    for (Collision::Triangle& triangle : triangles)
    {
        // The corners must end up in the space that PathFinder searches, whose pose is a position
        // and a rotation without scale.
        for (Vector3* corner : {&triangle.A, &triangle.B, &triangle.C})
            *corner = GetTransform()->InverseTransformDirection(*corner - GetTransform()->Position());
    }

    std::optional<NavPolygons> ground = BakeNavPolygons(triangles, m_Settings);
    if (!ground)
    {
        Log::Error("{}: its colliders leave no ground to walk on, or too much to measure", GetSceneObject()->Path());
        return false;
    }
    o_Data.SetGround(std::move(*ground));
    return true;
}
