/*
 * Registers the marker type, which has no fields to describe.
 */
#include "shops/coins/EarnCoinUI.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(EarnCoinUI);
