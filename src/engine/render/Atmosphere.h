#pragma once

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"

#include <boost/describe/enum.hpp>

class Material;

enum class eFogMode
{
    Linear = 1,
    Exponential,
    ExponentialSquared
};
BOOST_DESCRIBE_ENUM(eFogMode, Linear, Exponential, ExponentialSquared)

struct FogSettings
{
    static void Describe(Fields<FogSettings>& i_Fields);

    bool IsEnabled = false;
    Color Tint = Color::White;
    eFogMode Mode = eFogMode::Linear;
    float Start = 0.0f; ///< Metres from the eye, for linear fog.
    float End = 300.0f;
    float Density = 0.01f; ///< For each metre, for the other modes.
};

/// The light, the air and the sky that one pass is drawn in.
struct Atmosphere
{
    Vector3 LightDirection = Normalized(Vector3(0.4f, -0.7f, 0.6f));
    Color LightColor = Color::White;
    float LightIntensity = 0.65f;
    FogSettings Fog;
    const Material* Sky = nullptr;
};
