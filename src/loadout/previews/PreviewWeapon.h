#pragma once

#include "engine/scene/Component.h"

class Animator;

namespace Ravix::Game::Shops::Weapons
{
class WeaponItemData;
}

namespace Ravix::Game::Weapons
{
/// Hands the menu's character the weapon that is tapped in the shop, and the equipped one otherwise.
class PreviewWeapon : public Component
{
public:
    /// What shows one weapon, and the pose that goes with it.
    class WeaponPreviewData
    {
    public:
        static void Describe(Fields<WeaponPreviewData>& i_Fields);

        /// Without an animator the pose stays.
        void Select(Animator* i_Animator) const;
        void Deselect() const { show(false); }

        std::string Name;

    private:
        void show(bool i_IsShown) const;

        std::vector<Handle<SceneObject>> m_Objects;
        std::string m_StateName = "Default";
        float m_TransitionIn = 0.05f; ///< A share of the current state's length.
    };

    static void Describe(Fields<PreviewWeapon>& i_Fields);

    void OnEnabled() override;
    void OnFirstFrame() override { showSelected(); }
    void OnDisabled() override;

private:
    void onWeaponClicked(Shops::Weapons::WeaponItemData* i_WeaponItem);
    void showSelected();

    Handle<Animator> m_Animator;
    std::vector<WeaponPreviewData> m_PreviewData;
    const Shops::Weapons::WeaponItemData* m_CurrentWeaponItem = nullptr;
};
}
