/*
 * Checks, numbers and bulk-unlocks the entries of the stage list. Positions in the list are
 * written into the entries, which makes them usable as indices elsewhere.
 */
#include "match/stages/StageDataEditor.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "match/stages/Stage.h"

namespace Ravix::Game::Levels::Stages
{
REGISTER_TYPE(StageDataEditor);

void StageDataEditor::Describe(Fields<StageDataEditor>& i_Fields)
{
    i_Fields.Add("m_DebugStage", &StageDataEditor::m_DebugStage)
        .Add("m_DebugStageData", &StageDataEditor::m_DebugStageData)
        .Add("m_Stages", &StageDataEditor::m_Stages)
        .Action("UnlockAll", &StageDataEditor::UnlockAll)
        .Action("LockAll", &StageDataEditor::LockAll);
}

void StageDataEditor::OnValidate()
{
    for (const StageData& entry : m_Stages)
    {
        // The template has to be tested first, as the next branch reads its type. An entry with a
        // missing part gets this one message only.
        if (!entry.Stage || !entry.Theme || !entry.Icon)
            Log::Error("{} needs a template, a theme and an icon", entry.ID());
        else if (entry.Stage->StageType() != entry.Type)
            Log::Error("{} is not of the same type as its template", entry.ID());
    }
}

void StageDataEditor::UnlockAll()
{
    for (StageData& entry : m_Stages)
        entry.Unlock();
}

void StageDataEditor::LockAll()
{
    for (StageData& entry : m_Stages)
        entry.Lock();
}

void StageDataEditor::onValueChanged()
{
    // Numbers from 0, overwriting whatever Index was loaded, so the first entry is 0 and the third
    // is 2.
    for (int index = 0; StageData & entry : m_Stages)
        entry.Index = index++;
}
}
