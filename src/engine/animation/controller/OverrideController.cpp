/*
 * Pairs a base state machine with a map of replacement clips by slot. The base is itself a state
 * machine, so overrides cannot be stacked on one another.
 */
#include "engine/animation/controller/OverrideController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/controller/StateMachineController.h"
#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"

REGISTER_TYPE(OverrideController);

void OverrideController::Describe(Fields<OverrideController>& i_Fields)
{
    i_Fields.Add("Base", &OverrideController::m_Base).Add("Clips", &OverrideController::m_Clips);
}

Handle<const StateMachineController> OverrideController::Machine() const
{
    return m_Base;
}

Handle<AnimationClip> OverrideController::Override(std::string_view i_Slot) const
{
    // An absent slot gives an empty handle, which tells the caller to keep the machine's own clip.
    const auto entry = m_Clips.find(i_Slot);
    return entry == m_Clips.end() ? Handle<AnimationClip>() : entry->second;
}

void OverrideController::OnValidate()
{
    // The checks below read the base's slots, so they cannot go on without one. An unknown slot is
    // only logged, and its entry stays in the map.
    if (!m_Base)
        return Log::Error("{}: an override controller needs a Base", Name());
    const std::vector<std::string> slots = m_Base->Slots();
    for (const auto& entry : m_Clips)
        if (std::ranges::find(slots, entry.first) == slots.end())
            Log::Error("{}: {} has no slot \"{}\"", Name(), m_Base->Name(), entry.first);
}
