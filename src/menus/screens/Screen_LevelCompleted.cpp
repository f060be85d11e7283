/*
 * Registers the screen type, which adds nothing to its base class.
 */
#include "menus/screens/Screen_LevelCompleted.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(Screen_LevelCompleted);
