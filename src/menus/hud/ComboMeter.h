#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventManager.h"
#include "framework/helpers/TweenData.h"
#include "framework/smoothing/AnimFloat.h"

class RectTransform;
class Text;

namespace Ravix::Game::UIs
{
class ProgressBar;

/// Counts the player's hits in a row. It shows from the second, over a bar that drains until the next one lands.
class ComboMeter : public Component
{
public:
    enum class eState
    {
        Active,
        InActive,
        Paused
    };

    struct Parameters
    {
        static void Describe(Fields<Parameters>& i_Fields);

        float ReductionTime = 1.0f; ///< Seconds that the full bar takes to drain.
        Helpers::PunchTweenDataFloat PunchTween;
        Helpers::UncoverAnimationParameters Uncover;
    };

    static void Describe(Fields<ComboMeter>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    using Fighter = Managers::EventManager::Fighter;

    static const Parameters& parameters();

    void onHitTaken(Fighter i_Attacker, Fighter i_Receiver);
    void onCharacterDeath(Fighter i_Character);
    void onTakeDown(Fighter i_Attacker, Fighter i_Receiver);
    void onParry(Fighter i_Attacker, Fighter i_Receiver);
    void onCharacterParryOrTakeDown(Fighter i_Character);
    void onPause();
    void onResume();

    void setState(eState i_State);
    void updateText();
    void show();
    void hide();
    void playReveal();
    void playHideAnim();
    void slide(const Vector2& i_From, const Vector2& i_To, float i_Seconds, eEase i_Ease);
    void playPunch();

    Handle<ProgressBar> m_ProgressBar;
    Handle<RectTransform> m_TextRoot; ///< Slides in and out.
    Handle<Transform> m_Scaler;       ///< Is punched by each further hit.
    int m_HitCount = 0;
    Handle<Text> m_HitText;
    AnimFloat m_MeterValue{0.0f, 0.0f};
    eState m_State = eState::InActive;
    Tween m_Tween;
};
}
