#include "framework/screens/TMenuScreen.h"

#include "engine/core/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/screens/MenuManagerBase.h"
#include "framework/settings/GameConfig.h"

namespace RavixSDK
{
void TMenuScreen::Describe(Fields<TMenuScreen>& i_Fields)
{
    i_Fields.Add("m_CanvasGroup", &TMenuScreen::m_CanvasGroup)
        .Add("DefaultAnimateOnOpen", &TMenuScreen::DefaultAnimateOnOpen)
        .Add("DefaultAnimateOnClose", &TMenuScreen::DefaultAnimateOnClose)
        .Add("m_HideOnReset", &TMenuScreen::m_HideOnReset)
        .Action("OpenDebug", &TMenuScreen::OpenDebug)
        .Action("CloseDebug", &TMenuScreen::CloseDebug);
}

const MenuVariablesEditor& TMenuScreen::MenuVars()
{
    return GameConfig::Instance()->Menus;
}

void TMenuScreen::SetRefs()
{
    m_CanvasGroup = FindDeepChild<CanvasGroup>(GetTransform(), "Canvas Group");
}

void TMenuScreen::Reset()
{
    GetSceneObject()->SetActive(!m_HideOnReset);
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(m_HideOnReset ? 0.0f : 1.0f);
}

void TMenuScreen::Open(bool i_Animate)
{
    m_AnimateOnOpen = i_Animate;
    OnScreenOpenStart();
}

void TMenuScreen::OnScreenOpenStart()
{
    if (MenuManagerBase* menus = MenuManagerBase::Instance())
        menus->OnMenu_ScreenOpenStart(*this);
    OpenAnim();
}

void TMenuScreen::OpenAnim()
{
    GetSceneObject()->SetActive(true);
    if (m_CanvasGroup)
        m_CanvasGroup->SetAlpha(0.0f);
    fade(1.0f, m_AnimateOnOpen ? MenuVars().ScreenFadeInDuration : 0.0f, &TMenuScreen::OnScreenOpenEnd);
}

void TMenuScreen::OnScreenOpenEnd()
{
    if (MenuManagerBase* menus = MenuManagerBase::Instance())
        menus->OnMenu_ScreenOpenEnd(*this);
}

void TMenuScreen::Close(bool i_Animate)
{
    m_AnimateOnClose = i_Animate;
    OnScreenCloseStart();
}

void TMenuScreen::OnScreenCloseStart()
{
    if (MenuManagerBase* menus = MenuManagerBase::Instance())
        menus->OnMenu_ScreenCloseStart(*this);
    CloseAnim();
}

void TMenuScreen::CloseAnim()
{
    fade(0.0f, m_AnimateOnClose ? MenuVars().ScreenFadeOutDuration : 0.0f, &TMenuScreen::OnScreenCloseEnd);
}

void TMenuScreen::OnScreenCloseEnd()
{
    if (MenuManagerBase* menus = MenuManagerBase::Instance())
        menus->OnMenu_ScreenCloseEnd(*this);
    GetSceneObject()->SetActive(false);
}

void TMenuScreen::OpenDebug()
{
    if (!World::Options().IsEditing)
        Open();
}

void TMenuScreen::CloseDebug()
{
    if (!World::Options().IsEditing)
        Close();
}

void TMenuScreen::fade(float i_Alpha, float i_Seconds, void (TMenuScreen::*i_OnEnd)())
{
    m_FadeTween.Kill();
    m_IsFadingIn = i_Alpha > 0.0f;
    m_FadeTween = Tweens::Fade(m_CanvasGroup, i_Alpha, i_Seconds).OnComplete({this, i_OnEnd});
}
}
