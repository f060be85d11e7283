/*
 * Describes the baked ground field by field: a NavMeshData holds one NavPolygons as Ground, which
 * in turn lists its grid, vertices and polygons.
 */
#include "engine/navigation/NavMeshData.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(NavMeshData);

void NavPolygons::Describe(Fields<NavPolygons>& i_Fields)
{
    i_Fields.Add("Origin", &NavPolygons::Origin)
        .Add("CellSize", &NavPolygons::CellSize)
        .Add("CellHeight", &NavPolygons::CellHeight)
        .Add("Vertices", &NavPolygons::Vertices)
        .Add("Polygons", &NavPolygons::Polygons);
}

void NavMeshData::Describe(Fields<NavMeshData>& i_Fields)
{
    i_Fields.Add("Ground", &NavMeshData::m_Ground);
}
