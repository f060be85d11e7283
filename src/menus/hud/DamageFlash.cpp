/*
 * Plays a damage flash as one tween sequence on a canvas group's alpha. The damage event and the
 * debug action both lead to flash, which clears what is running and starts over, so flashes never
 * overlap.
 */
#include "menus/hud/DamageFlash.h"

#include "engine/core/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/events/EventManager.h"
#include "framework/utils/ProjectUtils.h"

using Ravix::Game::Managers::EventManager;

namespace Ravix::Game::UIs
{
REGISTER_TYPE(DamageFlash);

void DamageFlash::Describe(Fields<DamageFlash>& i_Fields)
{
    i_Fields.Add("m_CanvasGroup", &DamageFlash::m_CanvasGroup)
        .Add("m_DebugParameters", &DamageFlash::m_DebugParameters)
        .Action("debugFlash", &DamageFlash::debugFlash);
}

void DamageFlash::OnEnabled()
{
    EventManager::ScreenFlashDamageEvent::Register(this, &DamageFlash::onFlash);
}

void DamageFlash::OnDisabled()
{
    EventManager::ScreenFlashDamageEvent::UnRegister(this, &DamageFlash::onFlash);
    // A reset in mid-flash would leave the next fight tinted.
    clear();
}

void DamageFlash::flash(const FlashParameters& i_Parameters)
{
    clear();
    // The peak is drawn anew for each flash, so equal parameters can give flashes of different
    // strength.
    const float peak = Utils::ProjectUtils::RandomValue(i_Parameters.FlashInValue);
    m_Sequence = Tweens::Sequence(this);
    m_Sequence.Append(Tweens::Fade(m_CanvasGroup, peak, i_Parameters.FlashInDuration).SetEase(i_Parameters.FlashInEase))
        .AppendInterval(i_Parameters.FlashDelay)
        .Append(Tweens::Fade(m_CanvasGroup, 0.0f, i_Parameters.FlashOutDuration).SetEase(i_Parameters.FlashOutEase))
        .SetClock(eClock::Unscaled);
}

// The sequence is killed before the alpha is zeroed, so that no fade still running can write over
// the zero.
void DamageFlash::clear()
{
    m_Sequence.Kill();
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(0.0f);
}
}
