#pragma once

#include "engine/scene/Component.h"

class NavMeshData;
class NavMeshSurface;

namespace Ravix::Game::Helpers
{
/// Puts a stage's baked ground to use when the stage is made.
class NavMeshBuilder : public Component
{
public:
    static void Describe(Fields<NavMeshBuilder>& i_Fields);

    void SetRefs() override;
    void OnEnabled() override { buildNavMesh(); }

private:
    void buildNavMesh();
    /// For tools: bakes the ground anew, in memory.
    void updateNavMeshData();

    Handle<NavMeshSurface> m_NavMeshSurface;
    Handle<NavMeshData> m_NavMeshData;
};
}
