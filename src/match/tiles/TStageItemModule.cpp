/*
 * Shows or hides one face of a tile, and fills its icon, name and top text from the stage. A
 * derived face supplies the condition and the top text, and goes through showIf.
 */
#include "match/tiles/TStageItemModule.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "match/stages/StageData.h"

using RavixSDK::FindDeepChild;

namespace Ravix::Game::Levels::Stages
{
void TStageItemModule::Describe(Fields<TStageItemModule>& i_Fields)
{
    i_Fields.Add("m_TopText", &TStageItemModule::m_TopText)
        .Add("m_Icon", &TStageItemModule::m_Icon)
        .Add("m_Title", &TStageItemModule::m_Title);
}

void TStageItemModule::SetRefs()
{
    // The parts are looked up by these object names; updateVisuals skips a part whose handle is
    // empty.
    m_TopText = FindDeepChild<Text>(GetTransform(), "Top Text");
    m_Icon = FindDeepChild<Image>(GetTransform(), "Icon");
    m_Title = FindDeepChild<Text>(GetTransform(), "Stage Name");
}

void TStageItemModule::updateVisuals()
{
    if (m_Icon)
        m_Icon->SetSprite(m_StageData->Icon);
    if (m_Title)
        m_Title->SetText(m_StageData->Name);
    if (m_TopText)
        m_TopText->SetText(topText(*m_StageData));
}

void TStageItemModule::activate(StageData& i_Stage)
{
    // Set before updateVisuals, which reads the stage from here. deactivate leaves it, so a hidden
    // face keeps the last stage it showed.
    m_StageData = &i_Stage;
    Root()->SetActive(true);
    updateVisuals();
}

void TStageItemModule::deactivate()
{
    Root()->SetActive(false);
}

void TStageItemModule::showIf(bool i_Suits, StageData& i_Stage)
{
    if (i_Suits)
        activate(i_Stage);
    else
        deactivate();
}
}
