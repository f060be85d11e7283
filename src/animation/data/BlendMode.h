#pragma once

#include "engine/core/Enum.h"

namespace Ravix::Animation::AnimationSystem
{
enum class eBlendMode
{
    Blend,   ///< Replaces what lies below, by its weight.
    Additive ///< Is added on top of it.
};
BOOST_DESCRIBE_ENUM(eBlendMode, Blend, Additive)
}
