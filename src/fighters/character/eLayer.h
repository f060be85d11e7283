#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Layers.h"

namespace Ravix::Game::Enums
{
/// The layers that code and commands put fighters on. A layer is found by its name, not by these numbers.
enum class eLayer
{
    Default = 0,
    Invisible = 7, ///< No hit box finds it.
    Environment = 8,
    Corpse = 9 ///< Neither blocks fighters nor is detected by them.
};
BOOST_DESCRIBE_ENUM(eLayer, Default, Invisible, Environment, Corpse)

inline int LayerNumber(eLayer i_Layer)
{
    return Layers::FromName(EnumName(i_Layer));
}
}
