/*
 * Declares the component that gives a model a skin's mesh and materials and shows or hides its
 * gauntlet.
 */
#pragma once

#include "engine/scene/Component.h"

class MeshRenderer;
class SkinnedMeshRenderer;

namespace Ravix::Game::Skins
{
class SkinRenderData;

/// Puts a skin's look on a fighter's model.
class SkinModel : public Component
{
public:
    static void Describe(Fields<SkinModel>& i_Fields);

    // Enabling hides the gauntlet, so a call that shows it must come later.
    void OnEnabled() override { EnableGauntlet(false); }

    void UpdateSkin(const SkinRenderData& i_RenderData);
    void EnableGauntlet(bool i_Visibility);

private:
    Handle<SkinnedMeshRenderer> m_Renderer;
    Handle<MeshRenderer> m_Gauntlet;
};
}
