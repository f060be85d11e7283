/*
 * Answers whether some weapon already uses a given combo or take-down clip. The combo check first
 * rebuilds m_AnimationData from m_AllWeapons and then compares clip lists, while the take-down
 * check reads the weapons directly. The editor actions feed the trial fields to these checks and
 * log the answer.
 */
#include "devtools/trials/AnimationCatalog.h"

#include "engine/animation/AnimationClip.h"
#include "fighters/combat/combo/ComboTree.h"
#include "fighters/combat/strike/Strike.h"
#include "fighters/combat/weapon/StrikeWeapon.h"

namespace Ravix::Game::Helpers
{
namespace
{
AnimationClip* ClipOf(const Combats::Combo::ComboItem* i_Step)
{
    return i_Step && i_Step->GetStrike() ? i_Step->GetStrike()->Clip() : nullptr;
}

// A missing clip matches nothing, not even another missing clip, so a combo with a clipless step
// is never found.
bool AreNamesakes(const AnimationClip* i_First, const AnimationClip* i_Second)
{
    return i_First && i_Second && i_First->Name() == i_Second->Name();
}

void Report(bool i_IsUsed)
{
    Log::Info("{}", i_IsUsed ? "A weapon has it already" : "No weapon has it");
}
}

REGISTER_TYPE(AnimationCatalog);

void CombatAnimationData::Describe(Fields<CombatAnimationData>& i_Fields)
{
    i_Fields.Add("m_Clips", &CombatAnimationData::m_Clips);
}

void AnimationCatalog::Describe(Fields<AnimationCatalog>& i_Fields)
{
    using Self = AnimationCatalog;
    i_Fields.Add("m_AllWeapons", &Self::m_AllWeapons)
        .Add("m_AnimationData", &Self::m_AnimationData)
        .Add("m_TrialCombo", &Self::m_TrialCombo)
        .Add("m_TrialTakeDown", &Self::m_TrialTakeDown)
        .Action("IsComboUsed", [](Self& i_Self) { Report(i_Self.IsComboUsed(i_Self.m_TrialCombo)); })
        .Action("isTakeDownUsed", [](Self& i_Self) { Report(i_Self.isTakeDownUsed(i_Self.m_TrialTakeDown)); });
}

bool AnimationCatalog::IsComboUsed(std::span<const Handle<AnimationClip>> i_Clips)
{
    // Refilled on each call, so that edits to the weapons since the last one count.
    fill();
    for (const auto& [name, data] : m_AnimationData)
        if (std::ranges::equal(data.m_Clips, i_Clips, AreNamesakes))
            return true;
    return false;
}

bool AnimationCatalog::isTakeDownUsed(const AnimationClip* i_Clip) const
{
    bool isUsed = false;
    // Goes on after a match, so that each weapon with the clip gets logged.
    for (const Combats::Weapon::StrikeWeapon* weapon : m_AllWeapons)
        if (weapon && weapon->GetComboTree() && AreNamesakes(ClipOf(weapon->GetComboTree()->TakeDown()), i_Clip))
        {
            Log::Error("{}", weapon->Name());
            isUsed = true;
        }
    return isUsed;
}

void AnimationCatalog::fill()
{
    m_AnimationData.Clear();
    for (const Combats::Weapon::StrikeWeapon* weapon : m_AllWeapons)
    {
        if (!weapon || !weapon->GetComboTree())
            continue;
        CombatAnimationData data;
        // A step without a clip still adds an empty handle, which keeps the later clips at their
        // positions.
        for (const Combats::Combo::ComboItem& step : weapon->GetComboTree()->Combos())
            data.m_Clips.emplace_back(ClipOf(&step));
        m_AnimationData.Set(weapon->Name(), std::move(data));
    }
}
}
