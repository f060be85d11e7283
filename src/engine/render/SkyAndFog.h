#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/scene/Component.h"

/// Gives the world its sky and its fog when enabled.
class SkyAndFog : public Component
{
public:
    /// Early, so that it never undoes what the game sets as it wakes.
    static constexpr int ExecutionOrder = -1000;

    static void Describe(Fields<SkyAndFog>& i_Fields);

    void OnEnabled() override;

private:
    Handle<Material> m_Sky;
    FogSettings m_Fog;
};
