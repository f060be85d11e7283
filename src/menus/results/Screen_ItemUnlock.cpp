/*
 * Carries unlock data from the caller to a freshly opened screen, which passes it to a selector
 * and a set of modules. The claim button stays hidden until a module reports the end of its
 * reveal, and claiming then schedules the reset of the game.
 */
#include "menus/results/Screen_ItemUnlock.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "engine/tween/Tweens.h"
#include "framework/buttons/BasicButton.h"
#include "framework/screens/MenuManagerBase.h"
#include "framework/screens/Screen_Transition.h"
#include "shops/unlocks/TUnlockModule.h"
#include "shops/unlocks/UnlockSelector.h"

using namespace RavixSDK;

REGISTER_TYPE(Screen_ItemUnlock);

void Screen_ItemUnlock::Describe(Fields<Screen_ItemUnlock>& i_Fields)
{
    i_Fields.Base<TMenuScreen>()
        .Add("m_ClaimButton", &Screen_ItemUnlock::m_ClaimButton)
        .Add("m_UnlockSelector", &Screen_ItemUnlock::m_UnlockSelector)
        .Add("m_Modules", &Screen_ItemUnlock::m_Modules);
}

void Screen_ItemUnlock::Open(const UnlockData& i_UnlockData)
{
    *s_UnlockData = i_UnlockData;
    MenuManagerBase::Instance()->OpenMenuScreen("Screen_ItemUnlock");
}

void Screen_ItemUnlock::OnEnabled()
{
    if (m_UnlockSelector)
        m_UnlockSelector->UpdateSelection(s_UnlockData->Type);
    bool isRevealing = false;
    // The |= does not short-circuit, so a module is initialized even after an earlier one has
    // begun to reveal. The && skips empty handles.
    for (TUnlockModule* module : m_Modules)
        isRevealing |= module && module->Initialize(*s_UnlockData);

    SetActive(m_ClaimButton, false);
    TUnlockModule::OnUnlocked.Subscribe(this, &Screen_ItemUnlock::onUnlocked);
    // With nothing to reveal, no module would report back and the claim button would stay hidden,
    // so the handler is called directly.
    if (!isRevealing)
        onUnlocked();
}

void Screen_ItemUnlock::OnDisabled()
{
    TUnlockModule::OnUnlocked.Unsubscribe(this, &Screen_ItemUnlock::onUnlocked);
}

void Screen_ItemUnlock::onUnlocked()
{
    SetActive(m_ClaimButton, true);
    if (m_ClaimButton)
        m_ClaimButton->Setup({this, &Screen_ItemUnlock::onClaim});
}

void Screen_ItemUnlock::onClaim()
{
    constexpr float LeaveSeconds = 0.2f;
    // Blocks a second press during the delay, which would schedule a second reset.
    m_ClaimButton->SetInteractivity(false);
    Tweens::DelayedCall(LeaveSeconds, &Screen_Transition::GameReset);
}
