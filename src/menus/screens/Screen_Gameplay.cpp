#include "menus/screens/Screen_Gameplay.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(Screen_Gameplay);
