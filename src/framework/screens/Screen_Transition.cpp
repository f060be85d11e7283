#include "framework/screens/Screen_Transition.h"

#include "engine/core/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/loop/GameManager.h"
#include "framework/loop/TweenIds.h"
#include "framework/screens/MenuManagerBase.h"

using namespace RavixSDK;
using Ravix::Game::Managers::EventManager;

REGISTER_TYPE(Screen_Transition);

namespace
{
Tween Spared(const Tween& i_Tween)
{
    return i_Tween.SetId(TweenIds::NoKillOnReset);
}
}

void Screen_Transition::AnimationData::Describe(Fields<AnimationData>& i_Fields)
{
    i_Fields.Add("ShowCircleSize", &AnimationData::ShowCircleSize)
        .Add("EnterDuration", &AnimationData::EnterDuration)
        .Add("EnterFadeDuration", &AnimationData::EnterFadeDuration)
        .Add("EnterBlackScreenDuration", &AnimationData::EnterBlackScreenDuration)
        .Add("EnterEase", &AnimationData::EnterEase)
        .Add("EnterFadeEase", &AnimationData::EnterFadeEase)
        .Add("ExitDuration", &AnimationData::ExitDuration)
        .Add("ExitFadeDuration", &AnimationData::ExitFadeDuration)
        .Add("ExitEase", &AnimationData::ExitEase)
        .Add("ExitFadeEase", &AnimationData::ExitFadeEase)
        .Add("ExitFadeDuration2", &AnimationData::ExitFadeDuration2)
        .Add("ExitFadeEase2", &AnimationData::ExitFadeEase2);
}

void Screen_Transition::Describe(Fields<Screen_Transition>& i_Fields)
{
    i_Fields.Base<TMenuScreen>()
        .Add("m_Circle", &Screen_Transition::m_Circle)
        .Add("m_CanvasAlpha", &Screen_Transition::m_CanvasAlpha)
        .Add("m_Animation", &Screen_Transition::m_Animation);
}

void Screen_Transition::Open(eTransitionType i_Type, float i_OpenDelay)
{
    *s_TransitionType = i_Type;
    *s_OpenDelay = i_OpenDelay;
    MenuManagerBase::Instance()->OpenMenuScreen("Screen_Transition");
}

void Screen_Transition::OnScreenOpenEnd()
{
    TMenuScreen::OnScreenOpenEnd();
    blockTouches(true);
    if (m_Circle)
        m_Circle->SetSizeDelta(Vector2(m_Animation.ShowCircleSize));
    EventManager::OnTransitionPreHideComplete::Trigger(*s_TransitionType);

    Spared(Tweens::Fade(m_CanvasAlpha, 1.0f, m_Animation.EnterFadeDuration))
        .From(0.0f)
        .SetEase(m_Animation.EnterFadeEase);
    Spared(Tweens::Resize(m_Circle, Vector2(0.0f), m_Animation.EnterDuration))
        .SetEase(m_Animation.EnterEase)
        .OnComplete({this, &Screen_Transition::onCovered});
}

void Screen_Transition::onCovered()
{
    if (*s_TransitionType == eTransitionType::MainMenu)
        GameManager::Instance()->ResetGame();
    EventManager::OnTransitionHideComplete::Trigger(*s_TransitionType);
    EventManager::OnTransitionPreShowComplete::Trigger(*s_TransitionType);
    Spared(Tweens::DelayedCall(m_Animation.EnterBlackScreenDuration, {this, &Screen_Transition::reveal}));
}

void Screen_Transition::reveal()
{
    Spared(Tweens::Fade(m_CanvasAlpha, 0.0f, m_Animation.ExitFadeDuration))
        .From(1.0f)
        .SetEase(m_Animation.ExitFadeEase)
        .SetDelay(*s_OpenDelay);
    Spared(Tweens::Resize(m_Circle, Vector2(m_Animation.ShowCircleSize), m_Animation.ExitDuration))
        .SetEase(m_Animation.ExitEase)
        .SetDelay(*s_OpenDelay)
        .OnComplete({this, &Screen_Transition::onShown});
}

void Screen_Transition::onShown()
{
    blockTouches(false);
    EventManager::OnTransitionShowComplete::Trigger(*s_TransitionType);
    Close();
}

/// A game reset outside any transition leaves this screen active though unseen, so it can't simply block all the time.
void Screen_Transition::blockTouches(bool i_Block)
{
    if (m_CanvasGroup)
        m_CanvasGroup->SetBlocksTouches(i_Block);
}
