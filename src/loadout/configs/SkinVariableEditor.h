#pragma once

#include "loadout/configs/SkinConfig.h"
#include "loadout/configs/TConfigSection.h"

class SceneObject;

namespace Ravix::Game::Skins
{
/// The skins' configurations: `GamePlay.Skins` of the settings.
class SkinVariableEditor : public Helpers::TConfigSection<SkinConfig>
{
public:
    using SkinDataDictionary = Dictionary;

    static void Describe(Fields<SkinVariableEditor>& i_Fields);

    /// At editing time: takes its numbers from the sheet. A failure is an error in the log.
    void ImportData();

    std::vector<std::string> GetSkinNames() const { return names(); }
    /// The template that is copied for every fighter, and then dressed.
    Handle<SceneObject> DefaultModel() const { return m_DefaultModel; }
    const std::vector<Handle<Material>>& DefaultMaterial() const { return m_DefaultMaterials; }

private:
    Handle<SceneObject> m_DefaultModel;
    std::vector<Handle<Material>> m_DefaultMaterials;
};
}
