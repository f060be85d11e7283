/*
 * Registers the warp asset and names the easing and the two goals as its described fields.
 */
#include "sequencing/tracks/MotionWarpData.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Datas
{
REGISTER_TYPE(MotionWarpData);

void MotionWarpData::Describe(Fields<MotionWarpData>& i_Fields)
{
    i_Fields.Add("Easing", &MotionWarpData::Easing)
        .Add("Self", &MotionWarpData::Self)
        .Add("Target", &MotionWarpData::Target);
}
}
