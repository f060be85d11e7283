#pragma once

#include "loadout/configs/StatsData.h"

#include <vector>

class Material;
class Mesh;
class Sprite;

namespace Ravix::Game::Skins
{
/// A skin's body.
class SkinRenderData
{
public:
    static void Describe(Fields<SkinRenderData>& i_Fields);

    /// Its own, or the default ones of all skins.
    const std::vector<Handle<Material>>& GetMaterials() const;

    Handle<::Mesh> Mesh;

private:
    bool m_UseDefault = true;
    std::vector<Handle<Material>> m_Materials;
};

struct SkinUIVisual
{
    static void Describe(Fields<SkinUIVisual>& i_Fields);

    Handle<Sprite> LeaderboardIcon;
};

/// What a skin does for its fighter, and how it looks.
struct SkinConfig
{
    static void Describe(Fields<SkinConfig>& i_Fields);

    Helpers::StatsData Stats;
    SkinRenderData RenderData;
    SkinUIVisual Visuals;
};
}
