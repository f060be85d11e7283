/*
 * Names the section's fields and its import action; the inherited m_Configs goes by the name
 * m_CardDictionary here.
 */
#include "loadout/configs/FightCardVariableEditor.h"

namespace Ravix::Game::FightCards
{
REGISTER_TYPE(FightCardVariableEditor);

void FightCardVariableEditor::Describe(Fields<FightCardVariableEditor>& i_Fields)
{
    i_Fields.Add("m_SheetID", &FightCardVariableEditor::m_SheetID)
        .Add("m_CardDictionary", &FightCardVariableEditor::m_Configs)
        .Action("ImportData", &FightCardVariableEditor::ImportData);
}
}
