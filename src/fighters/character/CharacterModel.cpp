/*
 * Makes the default model under this component's transform, dresses it in the build's skin and
 * ties its animation controller to the fighter. If no model can be made, it stops there and the
 * stored controller stays as it was.
 */
#include "fighters/character/CharacterModel.h"

#include "animation/AnimationController.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/Scene.h"
#include "fighters/character/BuildData.h"
#include "fighters/character/TCharacter.h"
#include "framework/settings/GameConfig.h"
#include "loadout/configs/SkinModel.h"
#include "loadout/configs/SkinVariableEditor.h"

namespace Ravix::Game::Characters
{
REGISTER_TYPE(CharacterModel);

void CharacterModel::BuildModel(const TBuildData& i_BuildData, TCharacter* i_Character)
{
    SceneObject* model = Instantiate(RavixSDK::GameConfig::Instance()->GamePlay.Skins->DefaultModel(), GetTransform());
    if (!model)
        return;

    Skins::SkinModel* look = model->GetComponent<Skins::SkinModel>();
    // Without a skin the model keeps its default look, and is still placed and set up.
    if (const Skins::SkinConfig* skin = i_BuildData.GetSkinConfig(); look && skin)
        look->UpdateSkin(skin->RenderData);
    model->GetTransform()->SetLocalPose(Zero, Identity);

    m_AnimationController = model->GetComponent<AnimationController>();
    // A model may have no controller, so users of GetAnimationController() have to expect null
    // even after the build.
    if (m_AnimationController)
        m_AnimationController->Initialize(i_Character);
}
}
