/*
 * Describes the developers' switches under text names and holds the few debug operations that do
 * more than return a flag. The derived section takes in its base's fields, adds its own, then
 * calls describeLaterFields for the entries that need types from other folders. DebugMode is the
 * gate that the header's getters build on.
 */
#include "framework/settings/DebugVariablesEditor.h"

#include "engine/core/data/Fields.h"
#include "framework/events/EventManager.h"
#include "framework/loop/GameManagerBase.h"

namespace RavixSDK
{
void DebugVariablesEditorBase::Describe(Fields<DebugVariablesEditorBase>& i_Fields)
{
    using Self = DebugVariablesEditorBase;
    i_Fields.Add("m_DebugMode", &Self::m_DebugMode)
        .Add("m_GMode", &Self::m_GMode)
        .Add("m_EmulateLowFPS", &Self::m_EmulateLowFPS)
        .Add("LowFPSValues", &Self::LowFPSValues)
        .Add("m_ShowFPSCounter", &Self::m_ShowFPSCounter)
        .Add("FPSCounterTemplate", &Self::FPSCounterTemplate)
        .Add("m_ShowGameLoopButtons", &Self::m_ShowGameLoopButtons)
        .Add("GameLoopButtonsTemplate", &Self::GameLoopButtonsTemplate)
        .Action("OnEmulateLowFPSChanged", &Self::onEmulateLowFPSChanged);
}

bool DebugVariablesEditorBase::DebugMode() const
{
    // Both must hold: with m_DebugMode set to true, a build that is not a debug build still gets
    // false.
    return World::IsDebugBuild() && m_DebugMode;
}

// Acts only on switching off, putting the frame rate back to TargetFrameRate. Switching on changes
// nothing here.
void DebugVariablesEditorBase::onEmulateLowFPSChanged()
{
    if (!m_EmulateLowFPS)
        Time::SetFrameRate(GameManagerBase::TargetFrameRate);
}

void DebugVariablesEditor::Describe(Fields<DebugVariablesEditor>& i_Fields)
{
    using Self = DebugVariablesEditor;
    i_Fields.Base<DebugVariablesEditorBase>()
        .Add("m_IsRecording", &Self::m_IsRecording)
        .Add("m_HideInputButtons", &Self::m_HideInputButtons)
        .Add("m_HideBars", &Self::m_HideBars)
        .Add("m_UnlimitedHealth", &Self::m_UnlimitedHealth)
        .Add("m_UnlimitedEnergy", &Self::m_UnlimitedEnergy)
        .Add("m_UnlimitedDefense", &Self::m_UnlimitedDefense)
        .Add("m_UnlimitedSuper", &Self::m_UnlimitedSuper)
        .Add("m_DebugWeapon", &Self::m_DebugWeapon)
        .Add("m_Weapon", &Self::m_Weapon)
        .Add("m_DebugCards", &Self::m_DebugCards)
        .Action("TestImpulse", [](Self& i_Section) { i_Section.TestImpulse(1.0f); });
    // Adds m_Cards and the WeaponNames action, which need complete types that are not included
    // here.
    describeLaterFields(i_Fields);
}

// Raises the event with the given strength without asking DebugMode. The TestImpulse action passes
// 1.0.
void DebugVariablesEditor::TestImpulse(float i_Intensity) const
{
    Ravix::Game::Managers::EventManager::ObjectImpulseEvent::Trigger(i_Intensity);
}
}
