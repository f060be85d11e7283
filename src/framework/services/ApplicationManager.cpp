#include "framework/services/ApplicationManager.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(RavixSDK::ApplicationManager);
