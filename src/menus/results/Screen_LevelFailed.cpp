#include "menus/results/Screen_LevelFailed.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(Screen_LevelFailed);

int Screen_LevelFailed::consolation()
{
    // The authored amount thus counts only for the video of a run's first defeat.
    m_MoneyToReceive = 90;
    return m_MoneyToReceive;
}
