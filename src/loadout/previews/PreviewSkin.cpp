/*
 * Keeps the menu character's skin in step with the skin shop. A click dresses the model in the
 * clicked skin without storing anything, and showSelected puts the stored selection back through
 * the same path. Every subscription made on enabling is dropped on disabling, so the two lists of
 * events must match.
 */
#include "loadout/previews/PreviewSkin.h"

#include "engine/animation/Animator.h"
#include "loadout/configs/SkinModel.h"
#include "loadout/managers/SkinShopManager.h"
#include "loadout/managers/WeaponShopManager.h"

namespace Ravix::Game::Skins
{
using Shops::Skins::SkinShopManager;
using Shops::Weapons::WeaponShopManager;

REGISTER_TYPE(PreviewSkin);

void PreviewSkin::Describe(Fields<PreviewSkin>& i_Fields)
{
    i_Fields.Add("m_Animator", &PreviewSkin::m_Animator).Add("m_SkinModel", &PreviewSkin::m_SkinModel);
}

void PreviewSkin::OnEnabled()
{
    showSelected();
    SkinShopManager::OnClickItem.Subscribe(this, &PreviewSkin::onSkinSelected);
    // Entering the weapon shop, or leaving either shop, drops a skin that was clicked but not
    // selected.
    WeaponShopManager::OnShopOpen.Subscribe(this, &PreviewSkin::showSelected);
    WeaponShopManager::OnShopClose.Subscribe(this, &PreviewSkin::showSelected);
    SkinShopManager::OnShopClose.Subscribe(this, &PreviewSkin::showSelected);
}

void PreviewSkin::OnDisabled()
{
    SkinShopManager::OnClickItem.UnsubscribeAll(this);
    WeaponShopManager::OnShopOpen.UnsubscribeAll(this);
    WeaponShopManager::OnShopClose.UnsubscribeAll(this);
    SkinShopManager::OnShopClose.UnsubscribeAll(this);
}

void PreviewSkin::onSkinSelected(Shops::Skins::SkinItemData* i_SkinItem)
{
    const SkinConfig* config = i_SkinItem ? i_SkinItem->GetConfig() : nullptr;
    // With no skin, no configuration or no model, the character keeps its present look.
    if (config && m_SkinModel)
        m_SkinModel->UpdateSkin(config->RenderData);
}

void PreviewSkin::showSelected()
{
    onSkinSelected(SkinShopManager::Instance()->SelectedSkin());
}
}
