/*
 * Names the section's fields and its import action; the default weapon stands outside m_Configs,
 * so GetConfig doesn't find it.
 */
#include "loadout/configs/WeaponVariableEditor.h"

namespace Ravix::Game::Weapons
{
REGISTER_TYPE(WeaponVariableEditor);

void WeaponVariableEditor::Describe(Fields<WeaponVariableEditor>& i_Fields)
{
    i_Fields.Add("m_DefaultWeapon", &WeaponVariableEditor::m_DefaultWeapon)
        .Add("m_SheetID", &WeaponVariableEditor::m_SheetID)
        .Add("m_WeaponDataDictionary", &WeaponVariableEditor::m_Configs)
        .Action("ImportData", &WeaponVariableEditor::ImportData);
}
}
