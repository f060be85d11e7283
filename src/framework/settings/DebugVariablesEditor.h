/*
 * Holds the debug switches and puts a gate in front of them, so callers read a getter and never
 * the raw flag. Each getter combines its own flag with the master switch, and the derived class
 * reuses the base's DebugMode for the game's own switches. The weapon name and the card list are
 * returned ungated, so their callers have to test the matching switch first.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/LaterTypes.h"

namespace RavixSDK
{
/// Developers' switches. They read as off outside a debug build, `EmulateLowFPS` aside.
class DebugVariablesEditorBase
{
public:
    static void Describe(Fields<DebugVariablesEditorBase>& i_Fields);

    bool DebugMode() const;
    bool GMODE() const { return DebugMode() && m_GMode; }
    // Reads the raw m_DebugMode, so this switch also works outside a debug build.
    bool EmulateLowFPS() const { return m_DebugMode && m_EmulateLowFPS; }
    bool ShowFPSCounter() const { return DebugMode() && m_ShowFPSCounter; }
    bool ShowGameLoopButtons() const { return DebugMode() && m_ShowGameLoopButtons; }
    // Changes the stored flag only. ShowGameLoopButtons still returns false while DebugMode is
    // false.
    void SetShowGameLoopButtons(bool i_Show) { m_ShowGameLoopButtons = i_Show; }

    /// Where a game would act on its switches at start-up.
    void InitOnGameManagerAwakeEvent() {}

    Vector2Int LowFPSValues;
    Handle<SceneObject> FPSCounterTemplate;
    Handle<SceneObject> GameLoopButtonsTemplate;

private:
    void onEmulateLowFPSChanged();

    // Master switch: while it is false, every getter that returns a flag returns false, whatever
    // the other flags hold.
    bool m_DebugMode = false;
    bool m_GMode = false;
    bool m_EmulateLowFPS = false;
    bool m_ShowFPSCounter = false;
    bool m_ShowGameLoopButtons = false;
};

class DebugVariablesEditor : public DebugVariablesEditorBase
{
public:
    using CardList = std::vector<Handle<Ravix::Game::FightCards::FightCardStrikeData>>;

    static inline StaticEvent<> OnCardChanged;

    static void Describe(Fields<DebugVariablesEditor>& i_Fields);

    bool IsRecording() const { return DebugMode() && m_IsRecording; }
    bool HideInputButtons() const { return DebugMode() && m_HideInputButtons; }
    bool HideBars() const { return DebugMode() && m_HideBars; }
    bool UnlimitedHealth() const { return DebugMode() && m_UnlimitedHealth; }
    bool UnlimitedEnergy() const { return DebugMode() && m_UnlimitedEnergy; }
    bool UnlimitedDefense() const { return DebugMode() && m_UnlimitedDefense; }
    bool UnlimitedSuper() const { return DebugMode() && m_UnlimitedSuper; }

    /// The player takes `Weapon` in place of the equipped one.
    bool DebugWeapon() const { return DebugMode() && m_DebugWeapon; }
    // Returned even when DebugWeapon is false, and empty by default. The WeaponNames action logs
    // the names it can take.
    const std::string& Weapon() const { return m_Weapon; }
    /// The player's combo is `StrikeCards` in place of the deck.
    bool DebugCards() const { return DebugMode() && m_DebugCards; }
    // A reference to the member, not a copy. It is returned even when DebugCards is false.
    const CardList& StrikeCards() const { return m_Cards; }

    void TestImpulse(float i_Intensity) const;

private:
    // Defined in LaterSections.cpp, where the card and weapon types are complete.
    static void describeLaterFields(Fields<DebugVariablesEditor>& i_Fields);

    bool m_IsRecording = false;
    bool m_HideInputButtons = false;
    bool m_HideBars = false;
    bool m_UnlimitedHealth = false;
    bool m_UnlimitedEnergy = false;
    bool m_UnlimitedDefense = false;
    bool m_UnlimitedSuper = false;
    bool m_DebugWeapon = false;
    std::string m_Weapon;
    bool m_DebugCards = false;
    CardList m_Cards;
};
}
