#include "menus/screens/Screen_Welcome.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(Screen_Welcome);
