/*
 * Describes the swell and shrink settings of the touch buttons. Scaling in has only a duration and
 * an ease, with no scale of its own, while scaling out also names its scale.
 */
#include "framework/settings/PlayInputParameters.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::UIs
{
void TPlayInputParameters::Describe(Fields<TPlayInputParameters>& i_Fields)
{
    i_Fields.Add("ScaleOutScale", &TPlayInputParameters::ScaleOutScale)
        .Add("ScaleOutDuration", &TPlayInputParameters::ScaleOutDuration)
        .Add("ScaleOutEase", &TPlayInputParameters::ScaleOutEase)
        .Add("ScaleInDuration", &TPlayInputParameters::ScaleInDuration)
        .Add("ScaleInEase", &TPlayInputParameters::ScaleInEase)
        .Add("Gradient", &TPlayInputParameters::Gradient);
}
}
