#pragma once

#include "engine/animation/pose/Pose.h"

#include <algorithm>

/// A value over time. The first and last keys hold before and after.
template <typename T>
struct Keyframes
{
    std::vector<float> Times; ///< Seconds, ascending.
    std::vector<T> Values;    ///< One for each time.
    bool IsStepped = false;   ///< Each key holds until the next.

    /// Leaves the value alone when there are no keys.
    void Sample(float i_Time, T& o_Value) const
    {
        if (Times.empty())
            return;
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(Times, i_Time) - Times.begin());
        if (next == 0)
            o_Value = Values.front();
        else if (next == Times.size() || IsStepped)
            o_Value = Values[next - 1];
        else
            o_Value = Lerp(Values[next - 1], Values[next], Math::InverseLerp(Times[next - 1], Times[next], i_Time));
    }
};

/// What a clip does to one bone.
struct BoneTrack
{
    int Bone = 0; ///< The hash of its name.
    Keyframes<Vector3> Position{};
    Keyframes<Quaternion> Rotation{};
    Keyframes<Vector3> Scale{};

    /// The parts that have no keys are those of the rest pose.
    BonePose Sample(float i_Time, BonePose i_Rest) const
    {
        Position.Sample(i_Time, i_Rest.Position);
        Rotation.Sample(i_Time, i_Rest.Rotation);
        Scale.Sample(i_Time, i_Rest.Scale);
        i_Rest.IsAnimated = true;
        return i_Rest;
    }
};
