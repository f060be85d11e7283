#pragma once

#include "engine/core/math/Color.h"
#include "sequencing/runtime/Args.h"

namespace Ravix::Tracks
{
using Commands::Args;
class Track;

/// A stretch of a track, in normalised time.
class Clip
{
public:
    static constexpr float DEFAULT_PAD = 0.1f;
    static constexpr float DEFAULT_TIME = 0.3f;
    static constexpr float DEFAULT_DURATION = 0.3f;

    static void Describe(Fields<Clip>& i_Fields);
    virtual ~Clip() = default;
    void OnBeforeSave() { OnAfterLoad(); }
    void OnAfterLoad();

    virtual float TimeStart() const = 0;
    virtual float TimeEnd() const = 0;
    float Duration() const { return TimeEnd() - TimeStart(); }
    float DurationToStart() const { return TimeStart(); }
    float DurationToEnd() const { return 1.0f - TimeEnd(); }
    virtual float MinDuration() const { return 0.0f; }
    /// For editing tools.
    virtual Color ClipColor() const { return Color::White; }

    bool IsStart() const { return m_IsStart; }
    bool IsComplete() const { return m_IsComplete; }

    void Reset();
    void Start(Track& i_Track, const Args& i_Args);
    /// `i_T` is the progress through the clip; it exceeds 1 for a clip that was reached late.
    void Update(Track& i_Track, const Args& i_Args, float i_T) { OnUpdate(i_Track, i_Args, i_T); }
    void Complete(Track& i_Track, const Args& i_Args);
    void Cancel(Track& i_Track, const Args& i_Args);

    void UpdateMaxFrame(int i_Frames);

    int MaxFrame = -1; ///< The frame count of the animation that the clip is placed on.

protected:
    virtual void OnReset() {}
    virtual void OnStart(Track& /*i_Track*/, const Args& /*i_Args*/) {}
    virtual void OnUpdate(Track& /*i_Track*/, const Args& /*i_Args*/, float /*i_T*/) {}
    virtual void OnComplete(Track& /*i_Track*/, const Args& /*i_Args*/) {}
    virtual void OnCancel(Track& /*i_Track*/, const Args& /*i_Args*/) {}
    virtual void validateTimes() {}

private:
    bool m_IsStart = false;
    bool m_IsComplete = false;
};

/// A clip with a start and an end. Its shorthand is the list of the two.
class RangeClip : public Clip
{
public:
    explicit RangeClip(float i_Start = DEFAULT_TIME - DEFAULT_PAD, float i_End = 0.5f) : m_ClipTime(i_Start, i_End) {}
    static void Describe(Fields<RangeClip>& i_Fields);
    void FromShorthand(const DataReader& i_Data);

    float TimeStart() const override { return m_ClipTime.x; }
    float TimeEnd() const override { return m_ClipTime.y; }

protected:
    /// Whether the start is held at 0.
    virtual bool m_XEqual0() const { return false; }
    void validateTimes() override;

private:
    Vector2 m_ClipTime;
};

/// A clip of one instant.
class SingleClip : public Clip
{
public:
    static void Describe(Fields<SingleClip>& i_Fields);

    float TimeStart() const override { return m_ClipTime; }
    float TimeEnd() const override { return m_ClipTime; }

private:
    float m_ClipTime = 0.0f;
};
}
