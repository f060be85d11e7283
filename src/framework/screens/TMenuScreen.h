#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class CanvasGroup;

namespace RavixSDK
{
struct MenuVariablesEditor;

/// Base of every screen: a child of the object that has the `MenuScreenRefs`, with a descendant "Canvas Group" that its
/// fades drive. Even a fade of no length ends in the next tween update, never inside `Open` or `Close`.
class TMenuScreen : public Component
{
public:
    static void Describe(Fields<TMenuScreen>& i_Fields);

    /// Takes the state that a game reset gives the screen.
    virtual void Reset();
    virtual void Open() { Open(DefaultAnimateOnOpen); }
    virtual void Open(bool i_Animate);
    virtual void Close() { Close(DefaultAnimateOnClose); }
    virtual void Close(bool i_Animate);

    bool IsOpening() const { return m_IsFadingIn && m_FadeTween.IsActive(); }

    /// Editor actions, which do nothing unless the game is running.
    virtual void OpenDebug();
    virtual void CloseDebug();

    void SetRefs() override;

    bool DefaultAnimateOnOpen = false;
    bool DefaultAnimateOnClose = false;

protected:
    static const MenuVariablesEditor& MenuVars();

    virtual void OpenAnim();
    virtual void OnScreenOpenEnd();
    virtual void CloseAnim();
    virtual void OnScreenCloseEnd();

    Handle<CanvasGroup> m_CanvasGroup;
    bool m_HideOnReset = true;
    bool m_AnimateOnOpen = false;
    bool m_AnimateOnClose = false;
    Tween m_FadeTween;

private:
    void OnScreenOpenStart();
    void OnScreenCloseStart();
    void fade(float i_Alpha, float i_Seconds, void (TMenuScreen::*i_OnEnd)());

    bool m_IsFadingIn = false;
};
}
