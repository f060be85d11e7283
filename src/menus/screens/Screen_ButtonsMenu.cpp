#include "menus/screens/Screen_ButtonsMenu.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(Screen_ButtonsMenu);
