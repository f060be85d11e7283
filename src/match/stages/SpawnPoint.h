#pragma once

#include "engine/scene/Component.h"

namespace Ravix::Game::Levels
{
/// Where a fighter starts, and which way it faces.
class SpawnPoint : public Component
{
public:
    static void Describe(Fields<SpawnPoint>& i_Fields);

    bool IsSpawnPlayer() const { return m_IsSpawnPlayer; }
    Transform* MyTransform() const { return GetTransform(); }

private:
    bool m_IsSpawnPlayer = false;
};
}
