/*
 * Declares a screen whose input arrives through a static slot, filled just before the screen is
 * opened by name.
 */
#pragma once

#include "engine/core/WorldLocal.h"
#include "framework/screens/TMenuScreen.h"
#include "shops/unlocks/UnlockData.h"

namespace RavixSDK
{
class BasicButton;
}

namespace Ravix::Game::Shops::Unlocks
{
class TUnlockModule;
class UnlockSelector;
}

/// Reveals the item that a new level has unlocked, and then leads back to the main menu.
class Screen_ItemUnlock : public RavixSDK::TMenuScreen
{
public:
    using UnlockData = Ravix::Game::Shops::Unlocks::UnlockData;

    static void Describe(Fields<Screen_ItemUnlock>& i_Fields);

    using TMenuScreen::Open;
    // Opens the screen for this item. The data has to be stored before the opening, since
    // OnEnabled reads it from there.
    static void Open(const UnlockData& i_UnlockData);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    using TUnlockModule = Ravix::Game::Shops::Unlocks::TUnlockModule;

    void onUnlocked();
    void onClaim();

    // Holds the data of the latest Open call; a further call overwrites it.
    static inline WorldLocal<UnlockData> s_UnlockData;

    Handle<RavixSDK::BasicButton> m_ClaimButton;
    Handle<Ravix::Game::Shops::Unlocks::UnlockSelector> m_UnlockSelector;
    std::vector<Handle<TUnlockModule>> m_Modules;
};
