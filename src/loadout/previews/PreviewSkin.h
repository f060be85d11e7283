#pragma once

#include "engine/scene/Component.h"

class Animator;

namespace Ravix::Game::Shops::Skins
{
class SkinItemData;
}

namespace Ravix::Game::Skins
{
class SkinModel;

/// Dresses the menu's character in the skin that is tapped in the shop, and in the equipped one otherwise.
class PreviewSkin : public Component
{
public:
    static void Describe(Fields<PreviewSkin>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onSkinSelected(Shops::Skins::SkinItemData* i_SkinItem);
    void showSelected();

    Handle<Animator> m_Animator;
    Handle<SkinModel> m_SkinModel;
};
}
