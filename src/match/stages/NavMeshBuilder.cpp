/*
 * Hands a stage's baked navigation data to its surface when the component is enabled, and can bake
 * that data again on request. Both paths do nothing unless data and surface are both set.
 */
#include "match/stages/NavMeshBuilder.h"

#include "engine/core/data/Fields.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Ravix::Game::Helpers
{
REGISTER_TYPE(NavMeshBuilder);

void NavMeshBuilder::Describe(Fields<NavMeshBuilder>& i_Fields)
{
    i_Fields.Add("m_NavMeshSurface", &NavMeshBuilder::m_NavMeshSurface)
        .Add("m_NavMeshData", &NavMeshBuilder::m_NavMeshData)
        .Action("updateNavMeshData", &NavMeshBuilder::updateNavMeshData);
}

void NavMeshBuilder::SetRefs()
{
    // A surface that has been set already is kept.
    if (!m_NavMeshSurface)
        m_NavMeshSurface = GetComponent<NavMeshSurface>();
}

void NavMeshBuilder::buildNavMesh()
{
    if (!m_NavMeshData || !m_NavMeshSurface)
        return;
    // The surface must have its data before AddData puts it to use.
    m_NavMeshSurface->SetData(m_NavMeshData);
    m_NavMeshSurface->AddData();
}

void NavMeshBuilder::updateNavMeshData()
{
    if (m_NavMeshData && m_NavMeshSurface && m_NavMeshSurface->Bake(*m_NavMeshData))
        m_NavMeshSurface->SetData(m_NavMeshData);
}
}
