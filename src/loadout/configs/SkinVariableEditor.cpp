/*
 * Names the section's fields and its import action: the template model and default materials that
 * skins share, the sheet ID, and the inherited m_Configs under the name m_SkinDataDictionary.
 */
#include "loadout/configs/SkinVariableEditor.h"

#include "engine/render/material/Material.h"
#include "engine/scene/SceneObject.h"

namespace Ravix::Game::Skins
{
REGISTER_TYPE(SkinVariableEditor);

void SkinVariableEditor::Describe(Fields<SkinVariableEditor>& i_Fields)
{
    i_Fields.Add("m_DefaultModel", &SkinVariableEditor::m_DefaultModel)
        .Add("m_DefaultMaterials", &SkinVariableEditor::m_DefaultMaterials)
        .Add("m_SheetID", &SkinVariableEditor::m_SheetID)
        .Add("m_SkinDataDictionary", &SkinVariableEditor::m_Configs)
        .Action("ImportData", &SkinVariableEditor::ImportData);
}
}
