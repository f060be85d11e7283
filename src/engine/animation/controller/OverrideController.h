#pragma once

#include "engine/animation/controller/AnimatorController.h"

#include <map>

/// Another controller's state machine, with other clips in some of its slots.
class OverrideController final : public AnimatorController
{
public:
    static void Describe(Fields<OverrideController>& i_Fields);

    explicit OverrideController(Handle<StateMachineController> i_Base = {}) : m_Base(i_Base) {}

    Handle<const StateMachineController> Machine() const override;
    Handle<AnimationClip> Override(std::string_view i_Slot) const override;
    /// Doesn't reach the nodes that already play this controller.
    void SetOverride(std::string i_Slot, Handle<AnimationClip> i_Clip) { m_Clips[std::move(i_Slot)] = i_Clip; }

    void OnValidate() override;

private:
    Handle<StateMachineController> m_Base;
    std::map<std::string, Handle<AnimationClip>, std::less<>> m_Clips;
};
