#pragma once

#include "engine/scene/Component.h"

/// Marks an object as an earned coin. It has no behaviour.
class EarnCoinUI : public Component
{
};
