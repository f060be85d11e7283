#include "framework/services/Managers.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(RavixSDK::Managers);
