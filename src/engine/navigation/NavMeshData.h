#pragma once

#include "engine/navigation/NavPolygons.h"
#include "engine/scene/assets/Asset.h"

/// Baked walkable ground, in the space of the surface that it was baked for. `ravix-edit bake-nav` writes its file.
class NavMeshData final : public Asset
{
public:
    static void Describe(Fields<NavMeshData>& i_Fields);

    const NavPolygons& Ground() const { return m_Ground; }
    void SetGround(NavPolygons i_Ground) { m_Ground = std::move(i_Ground); }

private:
    NavPolygons m_Ground;
};
