#pragma once

#include "engine/scene/assets/Asset.h"
#include "framework/easing/EaseUtils.h"
#include "sequencing/getters/PropertyGetLocation.h"

namespace Ravix::Game::Datas
{
/// Where a strike pulls the striker and its target; shared by the strikes that move alike.
class MotionWarpData : public Asset
{
public:
    static void Describe(Fields<MotionWarpData>& i_Fields);

    EaseUtils::Type Easing = EaseUtils::Type::QuadInOut;
    GetProperty::PropertyGetLocation Self;
    GetProperty::PropertyGetLocation Target;
};
}
