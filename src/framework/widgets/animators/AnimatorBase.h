#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/loop/TweenIds.h"

namespace SelvorSDKSlim
{
/// Base of the components that drive one authored tween. A game reset stops it, unless its id is one that resets spare.
class AnimatorBase : public Component
{
public:
    static constexpr int k_NoId = -9999;

    static void Describe(Fields<AnimatorBase>& i_Fields);

    virtual void StartAnimation();
    /// Leaves the value at its end.
    virtual void StopAnimation();
    /// Stops, and puts the value back to its start.
    virtual void ResetValues() { StopAnimation(); }
    virtual void RestartAnimation();
    virtual void PauseAnimation() { m_Tween.Pause(); }
    void ContinueAnimation() { m_Tween.Resume(); }
    bool IsPlaying() const { return m_IsPlaying; }

    virtual void SetId(const Tween& i_Tween);
    int FinalID() const { return UsePresetTweenId ? static_cast<int>(PresetTweenId) : Id; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override { SetRestartAction(); }

    bool PlayWhenEnabled = false;
    bool RandomStartTime = false;
    float StartTime = 0.0f; ///< The phase to start at, as a fraction of the duration.
    bool UsePresetTweenId = false;
    int Id = k_NoId;
    ePresetTweenId PresetTweenId = ePresetTweenId::Default;
    float Duration = 1.0f;
    eEase Ease = eEase::Linear;
    bool IsRelative = false;
    eTweenUpdate UpdateType = eTweenUpdate::Normal;
    bool UpdateFrameIndependant = false; ///< Runs on the unscaled clock.
    int LoopCount = 0;                   ///< -1 is for ever.
    eLoopType LoopType = eLoopType::Restart;

protected:
    virtual void SetRestartAction() {}
    virtual void OnGameReset();

    /// Keeps the tween as the running one, with the ease and the loops.
    void Adopt(const Tween& i_Tween);
    /// The same, with the id and the start phase too.
    void Play(const Tween& i_Tween);
    /// Gives a tween the update kind and the clock, which only some animators honour.
    Tween Timed(const Tween& i_Tween) const;

private:
    Tween m_Tween;
    bool m_IsPlaying = false;
};
}
