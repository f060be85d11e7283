/*
 * Plays recorded bone tracks into a pose and works out how far the root moves. The constructor
 * splits off the root's track and sorts the rest, an order that Sample() depends on. Sample() and
 * Travel() both go through locate(), so they agree on where a loop begins.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/HumanBone.h"
#include "engine/animation/NameHash.h"
#include "engine/animation/pose/Skeleton.h"

namespace
{
/// Gives the time of the last key. Exporters key every property on every frame, so keys that never change become one.
template <typename T>
float Compact(Keyframes<T>& o_Keys)
{
    if (o_Keys.Times.empty())
        return 0.0f;
    const float end = o_Keys.Times.back();
    // No unequal neighbours means that all values are the same. The one key left stands at the end
    // time.
    if (std::ranges::adjacent_find(o_Keys.Values, std::not_equal_to<>()) == o_Keys.Values.end())
        o_Keys = {{end}, {o_Keys.Values.front()}};
    return end;
}
}

AnimationClip::AnimationClip(std::vector<BoneTrack> i_Tracks, bool i_IsLooping) : m_IsLooping(i_IsLooping)
{
    for (BoneTrack& track : i_Tracks)
    {
        // Must come before the moves below, which empty the track. The root's keys count towards
        // the length too.
        m_Length = std::max({m_Length, Compact(track.Position), Compact(track.Rotation), Compact(track.Scale)});
        if (track.Bone == NameHash(RootBoneName))
            m_Root = std::move(track);
        else
            m_Tracks.push_back(std::move(track));
    }
    std::ranges::stable_sort(m_Tracks, {}, &BoneTrack::Bone);
}

void AnimationClip::Sample(double i_Seconds, const Skeleton& i_Skeleton, Pose& o_Pose, bool i_IsAdditive) const
{
    const float seconds = locate(i_Seconds).Seconds;
    const auto bones = i_Skeleton.Bones();
    std::size_t i = 0;
    for (const BoneTrack& track : m_Tracks)
    {
        // Walks both lists once, which needs the bones in ascending order of name hash as well.
        // The index stays put after a match, so of two tracks for one bone the later one wins.
        while (i < bones.size() && bones[i].Name < track.Bone)
            ++i;
        // The skeleton lacks this bone, so the track is skipped.
        if (i == bones.size() || bones[i].Name != track.Bone)
            continue;
        const BonePose place = track.Sample(seconds, bones[i].Rest);
        o_Pose.Bones[i] = i_IsAdditive ? Difference(track.Sample(0.0f, bones[i].Rest), place) : place;
    }
}

RootMotion AnimationClip::Travel(double i_From, double i_To) const
{
    // Going back is the forward travel inverted.
    if (i_To < i_From)
        return Between(Travel(i_To, i_From), {});

    const Moment to = locate(i_To);
    RootMotion travel;
    Moment at = locate(i_From);
    // In a looping clip of 2 s, from 1.5 to 4.5 this chains 1.5 to 2 and 0 to 2, and the last line
    // adds 0 to 0.5.
    for (; at.Loops < to.Loops; at = {at.Loops + 1, 0.0f})
        travel = Chain(travel, Between(rootAt(at.Seconds), rootAt(m_Length)));
    return Chain(travel, Between(rootAt(at.Seconds), rootAt(to.Seconds)));
}

void AnimationClip::PoseModel(Transform& i_Model, float i_Seconds) const
{
    Skeleton skeleton(i_Model);
    Pose pose;
    // Sample() writes by index and only the animated bones, so the pose needs its entries
    // beforehand.
    skeleton.Reset(pose);
    Sample(i_Seconds, skeleton, pose);
    skeleton.Apply(pose);
}

AnimationClip::Moment AnimationClip::locate(double i_Seconds) const
{
    // A looping clip of almost no length is held as well, since the division below would fail.
    if (!m_IsLooping || m_Length < Math::Epsilon)
        return {0, Math::Clamp(static_cast<float>(i_Seconds), 0.0f, m_Length)};
    // With a length of 2, 5 s gives 2 loops and 1 s, and -0.5 s gives -1 loops and 1.5 s. The sum
    // stays in double until the loops are taken off, to keep late times exact.
    const double loops = std::floor(i_Seconds / m_Length);
    return {static_cast<long long>(loops), static_cast<float>(i_Seconds - loops * m_Length)};
}

RootMotion AnimationClip::rootAt(float i_Seconds) const
{
    // Measured from the first frame's rotation, so it doesn't matter which way a rig's root bone points.
    const BonePose root = m_Root.Sample(i_Seconds, {});
    return {root.Position, root.Rotation * Inverse(m_Root.Sample(0.0f, {}).Rotation)};
}
