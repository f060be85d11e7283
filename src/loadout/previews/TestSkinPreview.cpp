/*
 * Applies the skin named in a field to a model, straight from the settings and without touching
 * the shop or its selection. The work is done by onValueChanged, which is also exposed as an
 * action.
 */
#include "loadout/previews/TestSkinPreview.h"

#include "framework/settings/GameConfig.h"
#include "loadout/configs/SkinModel.h"
#include "loadout/configs/SkinVariableEditor.h"

namespace Ravix::Game::Skins
{
REGISTER_TYPE(TestSkinPreview);

void TestSkinPreview::Describe(Fields<TestSkinPreview>& i_Fields)
{
    i_Fields.Add("m_Model", &TestSkinPreview::m_Model)
        .Add("m_SkinName", &TestSkinPreview::m_SkinName)
        .Action("onValueChanged", &TestSkinPreview::onValueChanged);
}

std::vector<std::string> TestSkinPreview::AllSkinNames()
{
    return RavixSDK::GameConfig::Instance()->GamePlay.Skins->GetSkinNames();
}

void TestSkinPreview::onValueChanged()
{
    // An unset name or model is an unfinished setup, not an error, so nothing is logged.
    if (m_SkinName.empty() || !m_Model)
        return;
    if (const SkinConfig* config = RavixSDK::GameConfig::Instance()->GamePlay.Skins->GetConfig(m_SkinName))
        m_Model->UpdateSkin(config->RenderData);
    else
        Log::Error("No Skin Found With Name: {}", m_SkinName);
}
}
