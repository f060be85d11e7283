/*
 * Plays confetti over a pay-out and, once the claimed coins have landed, decides where the game
 * goes next. A card or weapon unlocked at the current level opens the unlock screen; otherwise the
 * base class resets the game.
 */
#include "menus/results/Screen_LevelCompleted.h"

#include "engine/core/data/Fields.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/settings/MenuVariablesEditor.h"
#include "loadout/managers/FightCardShopManager.h"
#include "loadout/managers/WeaponShopManager.h"
#include "menus/results/Screen_ItemUnlock.h"

using namespace Ravix::Game::Shops;
using Unlocks::eUnlockType;
using Unlocks::UnlockData;

REGISTER_TYPE(Screen_LevelCompleted);

void Screen_LevelCompleted::Describe(Fields<Screen_LevelCompleted>& i_Fields)
{
    i_Fields.Base<TPayoutScreen>().Add("m_Confetti", &Screen_LevelCompleted::m_Confetti);
}

void Screen_LevelCompleted::OnEnabled()
{
    TPayoutScreen::OnEnabled();
    for (ParticleSystem* confetti : m_Confetti)
        if (confetti)
            confetti->Play();
}

void Screen_LevelCompleted::onClaimFinished()
{
    const int level = RavixSDK::StorageManager::Instance()->CurrentLevel();
    // The card is asked for first, so a level that unlocks both a card and a weapon reveals just
    // the card.
    if (auto* card = FightCards::FightCardShopManager::Instance()->GetCurrentUnlockedWeapon(level))
        reveal(UnlockData::Create(eUnlockType::Card, card));
    else if (auto* weapon = Weapons::WeaponShopManager::Instance()->GetCurrentUnlockedWeapon(level))
        reveal(UnlockData::Create(eUnlockType::Weapon, weapon));
    else
        TPayoutScreen::onClaimFinished();
}

void Screen_LevelCompleted::reveal(const UnlockData& i_UnlockData)
{
    // The base's onClaimFinished is not called on this path: it would schedule a reset in the
    // middle of the reveal. The unlock screen's claim button starts the reset instead.
    Screen_ItemUnlock::Open(i_UnlockData);
    // This screen stays open until the reset, but needn't be drawn once the reveal covers it.
    m_FadeTween = Tweens::Fade(m_CanvasGroup, 0.0f, 0.0f).SetDelay(MenuVars().ScreenFadeInDuration);
}
