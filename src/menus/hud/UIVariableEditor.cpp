/*
 * Registers the combo meter's parameters as a nested group of settings.
 */
#include "menus/hud/UIVariableEditor.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Datas
{
void UIVariableEditor::Describe(Fields<UIVariableEditor>& i_Fields)
{
    i_Fields.Add("ComboMeter", &UIVariableEditor::ComboMeter);
}
}
