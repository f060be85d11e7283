/*
 * Steps the tweens once per phase: each phase handled here advances those of one update kind, and
 * the last then frees the ones that have ended. An ended tween stays in the list until then, so a
 * callback can kill others without shifting the indices of a running visit.
 */
#include "engine/tween/TweenPlayer.h"

void TweenPlayer::Run(ePhase i_Phase)
{
    switch (i_Phase)
    {
    case ePhase::Contacts:
        advance(eTweenUpdate::Fixed);
        break;
    case ePhase::Tweens:
        advance(eTweenUpdate::Normal);
        break;
    case ePhase::Cameras:
        advance(eTweenUpdate::Late);
        dropEnded();
        break;
    default:
        break;
    }
}

TweenState& TweenPlayer::Add()
{
    return *m_Tweens.emplace_back(std::make_unique<TweenState>());
}

void TweenPlayer::ForEach(FunctionRef<void(TweenState&)> i_Visit)
{
    // Indexed, as a visit may add tweens and so move the vector's storage.
    for (size_t i = 0, count = m_Tweens.size(); i < count; ++i)
        if (m_Tweens[i]->IsLive())
            i_Visit(*m_Tweens[i]);
}

void TweenPlayer::advance(eTweenUpdate i_Update)
{
    ForEach([i_Update](TweenState& o_Tween) {
        if (o_Tween.Update == i_Update && !o_Tween.IsPaused && !o_Tween.IsNested)
            o_Tween.Advance();
    });
}

void TweenPlayer::dropEnded()
{
    // A sequence whose owner is gone takes its tweens with it.
    for (const auto& tween : m_Tweens)
        if (tween->IsActive && !tween->IsLive())
            tween->Kill();
    std::erase_if(m_Tweens, [](const auto& i_Tween) { return !i_Tween->IsActive; });
}
