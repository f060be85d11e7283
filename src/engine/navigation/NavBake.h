#pragma once

#include "engine/navigation/NavPolygons.h"
#include "engine/physics/collision/Geometry.h"

#include <span>

/// Who is to walk on the ground, and how finely it is measured. Metres and degrees.
struct NavBakeSettings
{
    static void Describe(Fields<NavBakeSettings>& i_Fields);

    float AgentRadius = 0.4f;
    float AgentHeight = 1.9f;
    float StepHeight = 0.3f;
    float MaxSlope = 45.0f;
    float CellSize = 0.1f;
    float CellHeight = 0.05f;
};

/// Finds where an agent can stand among the triangles; none when it can stand nowhere.
std::optional<NavPolygons> BakeNavPolygons(std::span<const Collision::Triangle> i_Triangles,
                                           const NavBakeSettings& i_Settings);
