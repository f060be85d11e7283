#pragma once

#include "engine/scene/assets/Asset.h"
#include "fighters/combat/CombatTypes.h"
#include "framework/collections/SerializedDictionary.h"

class AnimationClip;

namespace Ravix::Game::Helpers
{
struct CombatAnimationData
{
    static void Describe(Fields<CombatAnimationData>& i_Fields);

    std::vector<Handle<AnimationClip>> m_Clips;
};

/// Tells whoever makes a combo whether a weapon has its clips already. Clips are compared by name.
class AnimationCatalog : public Asset
{
public:
    using AnimDataDictionary = SerializedDictionary<std::string, CombatAnimationData>;

    static void Describe(Fields<AnimationCatalog>& i_Fields);

    /// The same clips in the same order.
    bool IsComboUsed(std::span<const Handle<AnimationClip>> i_Clips);
    /// Logs each weapon that has it, as an error.
    bool isTakeDownUsed(const AnimationClip* i_Clip) const;

private:
    void fill();

    std::vector<Handle<Combats::Weapon::StrikeWeapon>> m_AllWeapons;
    AnimDataDictionary m_AnimationData;

    // What the two editor actions ask about.
    std::vector<Handle<AnimationClip>> m_TrialCombo;
    Handle<AnimationClip> m_TrialTakeDown;
};
}
