#pragma once

#include "menus/hud/ComboMeter.h"

namespace Ravix::Game::Datas
{
/// The settings of the fight's HUD.
class UIVariableEditor
{
public:
    static void Describe(Fields<UIVariableEditor>& i_Fields);

    UIs::ComboMeter::Parameters ComboMeter;
};
}
