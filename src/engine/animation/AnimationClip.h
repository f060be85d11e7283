#pragma once

#include "engine/animation/pose/BoneTrack.h"
#include "engine/scene/assets/Asset.h"

class Skeleton;
class Transform;

/// A recorded movement of named bones. The root bone's track is never played on the bone: it is the root motion.
class AnimationClip : public Asset
{
public:
    AnimationClip() = default;
    AnimationClip(std::vector<BoneTrack> i_Tracks, bool i_IsLooping);

    /// Seconds.
    float Length() const { return m_Length; }
    bool IsLooping() const { return m_IsLooping; }

    /// Writes the bones that it animates. Outside its length a looping clip repeats, and another holds its ends. The
    /// additive form gives the changes since the clip's first frame.
    void Sample(double i_Seconds, const Skeleton& i_Skeleton, Pose& o_Pose, bool i_IsAdditive = false) const;

    /// The root's travel between two moments, across any number of loops.
    RootMotion Travel(double i_From, double i_To) const;

    /// Puts a model in the pose of one moment. It needs no animator.
    void PoseModel(Transform& i_Model, float i_Seconds) const;

private:
    /// A moment as a count of whole loops and the seconds into the next.
    struct Moment
    {
        long long Loops;
        float Seconds;
    };

    Moment locate(double i_Seconds) const;
    RootMotion rootAt(float i_Seconds) const;

    std::vector<BoneTrack> m_Tracks; ///< In the order of a skeleton's bones.
    BoneTrack m_Root;
    float m_Length = 0.0f;
    bool m_IsLooping = false;
};
