#pragma once

#include "engine/core/WorldLocal.h"
#include "framework/events/EventManager.h"
#include "framework/screens/TMenuScreen.h"

class RectTransform;

/// Covers the view with a closing circle while the game changes between the main menu and a fight, and says so through
/// the four transition events. On the way to the main menu it resets the game behind the cover.
class Screen_Transition : public RavixSDK::TMenuScreen
{
public:
    using eTransitionType = Ravix::Game::Managers::eTransitionType;

    /// "Enter" covers the view and "Exit" reveals it; times are seconds.
    struct AnimationData
    {
        static void Describe(Fields<AnimationData>& i_Fields);

        float ShowCircleSize = 0.0f; ///< The circle's side while all of the view shows.
        float EnterDuration = 0.0f;
        float EnterFadeDuration = 0.0f;
        float EnterBlackScreenDuration = 0.0f; ///< Unscaled. It must outlast the building of the fighters.
        eEase EnterEase = DefaultEase;
        eEase EnterFadeEase = DefaultEase;
        float ExitDuration = 0.0f;
        float ExitFadeDuration = 0.0f;
        eEase ExitEase = DefaultEase;
        eEase ExitFadeEase = DefaultEase;
        float ExitFadeDuration2 = 0.0f;
        eEase ExitFadeEase2 = DefaultEase;
    };

    static void Describe(Fields<Screen_Transition>& i_Fields);

    using TMenuScreen::Open;
    /// The delay holds the reveal back by that many more seconds.
    static void Open(eTransitionType i_Type, float i_OpenDelay = 0.0f);
    /// The one way back to the main menu.
    static void GameReset() { Open(eTransitionType::MainMenu); }

protected:
    void OnScreenOpenEnd() override;

private:
    void onCovered();
    void reveal();
    void onShown();
    void blockTouches(bool i_Block);

    static inline WorldLocal<eTransitionType> s_TransitionType;
    static inline WorldLocal<float> s_OpenDelay;

    Handle<RectTransform> m_Circle;
    Handle<CanvasGroup> m_CanvasAlpha;
    AnimationData m_Animation;
};
