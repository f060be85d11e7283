#pragma once

#include "engine/animation/pose/Pose.h"
#include "engine/core/Handle.h"

#include <span>

class Transform;

/// The objects below a model, as bones that clips find by name. They are kept in the order of their names' hashes, as
/// a clip's tracks are, so that one walk pairs them. Of two with one name, the nearer to the model is found.
class Skeleton
{
public:
    struct Bone
    {
        int Name = 0;
        Handle<Transform> Joint;
        BonePose Rest;
        bool IsPosed = false; ///< Away from rest by our doing.
    };

    /// The bones' places now are taken as the rest pose.
    explicit Skeleton(Transform& i_Model);

    Handle<Transform> Model() const { return m_Model; }
    std::span<const Bone> Bones() const { return m_Bones; }
    Handle<Transform> Find(int i_Name) const;

    /// Fills a pose with the rest pose or, for an additive one, with no change at all.
    void Reset(Pose& o_Pose, bool i_IsAdditive = false) const;
    /// Moves the animated bones, and puts back those that no longer are.
    void Apply(const Pose& i_Pose);

private:
    Handle<Transform> m_Model;
    std::vector<Bone> m_Bones;
};
