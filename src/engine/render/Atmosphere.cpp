/*
 * Ties each fog setting to a name, so that code working through Fields can reach it by that name.
 */
#include "engine/render/Atmosphere.h"

#include "engine/core/data/Fields.h"

void FogSettings::Describe(Fields<FogSettings>& i_Fields)
{
    i_Fields.Add("IsEnabled", &FogSettings::IsEnabled)
        .Add("Tint", &FogSettings::Tint)
        .Add("Mode", &FogSettings::Mode)
        .Add("Start", &FogSettings::Start)
        .Add("End", &FogSettings::End)
        .Add("Density", &FogSettings::Density);
}
