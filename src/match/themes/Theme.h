#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/scene/assets/Asset.h"

namespace Ravix::Game::Themes
{
/// The look of the world around a stage: its light, sky and fog.
class Theme : public Asset
{
public:
    static void Describe(Fields<Theme>& i_Fields);

    Color LightColor = Color::White;
    float LightIntensity = 0.65f;
    Vector3 LightRotation{46.0f, 56.0f, 20.0f};

    /// The sky's colours run from 0 to 255, so content gives them as numbers.
    Color TopColor{134.0f, 145.0f, 255.0f, 0.0f};
    Color HorizonColor{134.0f, 145.0f, 255.0f, 255.0f};
    Color ButtomColor{227.0f, 244.0f, 255.0f, 255.0f};
    float BottomExponent = 1.2f;
    float SkyIntensity = 1.0f;

    bool UseFog = false;
    Color FogColor = Color::White;
    eFogMode FogMode = eFogMode::Linear;
    float FogStart = 50.0f;
    float FogEnd = 450.0f;
};
}
