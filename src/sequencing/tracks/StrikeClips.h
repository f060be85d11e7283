#pragma once

#include "framework/utils/ColorThemeUtils.h"
#include "sequencing/commands/RunCommandList.h"
#include "sequencing/tracks/Clip.h"
#include "sequencing/tracks/MotionWarpData.h"

namespace Ravix::Tracks
{
// The range clips do nothing themselves: the fighter's strike state reads their times.

/// From the end of anticipation to the start of recovery.
class ClipPhases : public RangeClip
{
public:
    using RangeClip::RangeClip;

    float MinDuration() const override { return 0.01f; }
    Color ClipColor() const override { return ColorThemeUtils::GetLightTheme(ColorThemeUtils::Type::Green); }
};

/// The stretch in which the strike can *not* be cancelled into the next.
class ClipCancel : public RangeClip
{
public:
    using RangeClip::RangeClip;

    Color ClipColor() const override { return ColorThemeUtils::GetLightTheme(ColorThemeUtils::Type::Red); }
};

/// The stretch, from the strike's start, in which root motion is *not* applied.
class ClipRootMotion : public RangeClip
{
public:
    explicit ClipRootMotion(float i_End = 0.5f) : RangeClip(0.0f, i_End) {}

    Color ClipColor() const override { return ColorThemeUtils::GetLighter(ColorThemeUtils::Type::Yellow); }

protected:
    bool m_XEqual0() const override { return true; }
};

/// The stretch in which the striker and its target are pulled to their places.
class ClipMotionWarp : public RangeClip
{
public:
    explicit ClipMotionWarp(float i_Start = 0.0f, float i_End = DEFAULT_DURATION) : RangeClip(i_Start, i_End) {}
    static void Describe(Fields<ClipMotionWarp>& i_Fields);

    Color ClipColor() const override { return ColorThemeUtils::GetLighter(ColorThemeUtils::Type::Purple); }

    const GetProperty::PropertyGetLocation& Self() const { return usesAsset() ? m_WarpData->Self : m_Self; }
    const GetProperty::PropertyGetLocation& Target() const { return usesAsset() ? m_WarpData->Target : m_Target; }
    EaseUtils::Type Easing() const { return usesAsset() ? m_WarpData->Easing : m_Easing; }

    Location GetLocationSelf(const Args& i_Args) const { return Self().Get(i_Args); }
    Location GetLocationTarget(const Args& i_Args) const { return Target().Get(i_Args); }
    bool EvaluateConditions(const Args& /*i_Args*/) const { return true; }

private:
    bool usesAsset() const { return m_UseAsset && m_WarpData; }

    bool m_UseAsset = true;
    Handle<Game::Datas::MotionWarpData> m_WarpData;
    EaseUtils::Type m_Easing = EaseUtils::Type::QuadInOut;
    GetProperty::PropertyGetLocation m_Self;
    GetProperty::PropertyGetLocation m_Target;
};

/// Starts a command list when it is reached. The list goes on even if the strike is cancelled.
class ClipDefault : public SingleClip
{
public:
    static void Describe(Fields<ClipDefault>& i_Fields);

    const std::string& Comment() const { return m_Comment; }

protected:
    void OnStart(Track& i_Track, const Args& i_Args) override;

private:
    std::string m_Comment;
    Commands::RunCommandList m_CommandList;
};

/// An editing tool's play head; no track holds one.
class ClipPlayback : public RangeClip
{
public:
    float ClipTime() const { return TimeEnd(); }

    Event<> OnValueChanged;

protected:
    bool m_XEqual0() const override { return true; }
    void validateTimes() override {}
};
}
