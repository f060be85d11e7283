#pragma once

#include "engine/core/BlockPool.h"
#include "engine/tween/TweenTrack.h"

#include <memory>
#include <vector>

/// A tween or a sequence, and the rules by which it moves in time. The TweenPlayer owns it, and frees it only between
/// callbacks; until then one that has ended just has `IsActive` cleared.
struct TweenState : Tracked
{
    /// A tween or a callback on a sequence's timeline.
    struct Item
    {
        float Start = 0.0f;
        float End = 0.0f;
        Handle<TweenState> Child;
        Callback<> Call;
    };

    // Tweens come and go with every hit and every screen, so their memory is kept for the next ones.
    static void* operator new(std::size_t i_Bytes) { return BlockPool::Allocate(i_Bytes); }
    static void operator delete(void* i_Block, std::size_t i_Bytes) noexcept { BlockPool::Free(i_Block, i_Bytes); }

    /// The delay and every loop.
    double TotalSeconds() const;
    bool IsLive() const { return IsActive && !Target.IsExpired(); }

    /// Moves on by the frame's time on its clock; in the frame in which it was made, by the time since then.
    void Advance();
    /// Shows the state at a time that includes the delay.
    void Seek(double i_Time);
    void Complete();
    void Kill();
    void AddItem(Item i_Item);

    std::unique_ptr<TweenTrack> Track;
    std::vector<Item> Items; ///< By start time, then in the order they were added.
    Handle<const Tracked> Target;
    TweenId Id;
    Callback<> OnUpdate;
    Callback<> OnComplete;
    float Duration = 0.0f;
    float Delay = 0.0f;
    float LastAppendTime = 0.0f;
    int Loops = 1;
    eLoopType LoopType = eLoopType::Restart;
    eEase Ease = DefaultEase;
    eClock Clock = eClock::Scaled;
    eTweenUpdate Update = eTweenUpdate::Normal;
    bool IsRelative = false;
    bool IsActive = true;
    bool IsPaused = false;
    bool IsNested = false;

private:
    static constexpr double BeforeStart = -1.0;

    void show(int i_Loop, float i_Phase);
    void playItems(double i_Position);

    double m_Time = 0.0;
    /// Where both clocks stood when it was made, since its own clock may still be chosen.
    double m_MadeAt[2] = {Time::PreciseNow(eClock::Scaled), Time::PreciseNow(eClock::Unscaled)};
    int m_MadeInFrame = Time::Frame();
    bool m_HasAdvanced = false;
    double m_Playhead = BeforeStart; ///< Where on its timeline a sequence last stood.
    int m_Loop = 0;
    bool m_HasBegun = false;
};
