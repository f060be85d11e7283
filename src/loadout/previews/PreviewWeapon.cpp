/*
 * Shows the objects of one weapon at a time on the menu character and fades to the pose that
 * belongs to it. Clicks and returns to the stored selection both go through onWeaponClicked, which
 * hides all entries before it shows the matching one. The last weapon shown is remembered so that
 * showing it again does not restart its pose.
 */
#include "loadout/previews/PreviewWeapon.h"

#include "engine/animation/Animator.h"
#include "loadout/managers/SkinShopManager.h"
#include "loadout/managers/WeaponShopManager.h"

namespace Ravix::Game::Weapons
{
using Shops::Skins::SkinShopManager;
using Shops::Weapons::WeaponShopManager;

REGISTER_TYPE(PreviewWeapon);

void PreviewWeapon::WeaponPreviewData::Describe(Fields<WeaponPreviewData>& i_Fields)
{
    i_Fields.Add("Name", &WeaponPreviewData::Name)
        .Add("m_Objects", &WeaponPreviewData::m_Objects)
        .Add("m_StateName", &WeaponPreviewData::m_StateName)
        .Add("m_TransitionIn", &WeaponPreviewData::m_TransitionIn);
}

void PreviewWeapon::WeaponPreviewData::Select(Animator* i_Animator) const
{
    // An empty state name also leaves the pose alone; the objects are shown in either case.
    if (i_Animator && !m_StateName.empty())
        i_Animator->CrossFade(m_StateName, m_TransitionIn);
    show(true);
}

void PreviewWeapon::WeaponPreviewData::show(bool i_IsShown) const
{
    for (SceneObject* object : m_Objects)
        if (object)
            object->SetActive(i_IsShown);
}

void PreviewWeapon::Describe(Fields<PreviewWeapon>& i_Fields)
{
    i_Fields.Add("m_Animator", &PreviewWeapon::m_Animator).Add("m_PreviewData", &PreviewWeapon::m_PreviewData);
}

void PreviewWeapon::OnEnabled()
{
    showSelected();
    WeaponShopManager::OnClickItem.Subscribe(this, &PreviewWeapon::onWeaponClicked);
    // Opening the skin shop, or closing either shop, replaces a weapon that was only clicked with
    // the selected one.
    SkinShopManager::OnShopOpen.Subscribe(this, &PreviewWeapon::showSelected);
    WeaponShopManager::OnShopClose.Subscribe(this, &PreviewWeapon::showSelected);
    SkinShopManager::OnShopClose.Subscribe(this, &PreviewWeapon::showSelected);
}

void PreviewWeapon::OnDisabled()
{
    WeaponShopManager::OnClickItem.UnsubscribeAll(this);
    SkinShopManager::OnShopOpen.UnsubscribeAll(this);
    WeaponShopManager::OnShopClose.UnsubscribeAll(this);
    SkinShopManager::OnShopClose.UnsubscribeAll(this);
    // Forgotten here so that the next OnEnabled fades to the pose again instead of taking it as
    // already playing.
    m_CurrentWeaponItem = nullptr;
}

void PreviewWeapon::onWeaponClicked(Shops::Weapons::WeaponItemData* i_WeaponItem)
{
    // Hiding comes first, for an object shared by two entries would otherwise be switched off
    // after it was shown.
    for (const WeaponPreviewData& entry : m_PreviewData)
        entry.Deselect();
    if (!i_WeaponItem)
        return;

    const bool isShownAlready = m_CurrentWeaponItem && m_CurrentWeaponItem->Name == i_WeaponItem->Name;
    const auto entry = std::ranges::find(m_PreviewData, i_WeaponItem->Name, &WeaponPreviewData::Name);
    if (entry != m_PreviewData.end())
        entry->Select(isShownAlready ? nullptr : m_Animator.Get());
    m_CurrentWeaponItem = i_WeaponItem;
}

void PreviewWeapon::showSelected()
{
    onWeaponClicked(WeaponShopManager::Instance()->SelectedWeapon());
}
}
