#include "devtools/measuring/PosedBody.h"

#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "fighters/character/TCharacter.h"

void PosedBody::Gather(const Ravix::Game::Characters::TCharacter& i_Fighter)
{
    Points.clear();
    Triangles.clear();
    for (SkinnedMeshRenderer* body : i_Fighter.GetComponentsInChildren<SkinnedMeshRenderer>())
    {
        const Mesh* mesh = body->SharedMesh();
        if (!mesh || !body->IsEnabled())
            continue;
        const auto first = static_cast<uint32_t>(Points.size());
        body->AppendWorldVertices(Points);
        for (const uint32_t index : mesh->Data().Indices)
            if (first + index < Points.size())
                Triangles.push_back(first + index);
    }
}
