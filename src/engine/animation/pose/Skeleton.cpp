/*
 * Lists the transforms below a model with the places they had at construction. A bone's index
 * after sorting is also its index in a pose, which Reset and Apply both rely on.
 */
#include "engine/animation/pose/Skeleton.h"

#include "engine/animation/NameHash.h"
#include "engine/scene/Transform.h"

Skeleton::Skeleton(Transform& i_Model) : m_Model(&i_Model)
{
    const auto addChildren = [this](const Transform& i_Parent) {
        for (int i = 0; i < i_Parent.ChildCount(); ++i)
        {
            Transform* child = i_Parent.Child(i);
            const BonePose rest{child->LocalPosition(), child->LocalRotation(), child->LocalScale()};
            m_Bones.push_back({NameHash(child->Name()), child, rest});
        }
    };
    addChildren(i_Model);
    // The list grows while it is walked, so this reaches every depth, level by level, and needs an
    // index rather than iterators.
    for (std::size_t i = 0; i < m_Bones.size(); ++i)
        addChildren(*m_Bones[i].Joint);
    // Find searches by halves and needs this order. Being stable, the sort leaves the bone nearest
    // the model first among equal names, and Find gives that one.
    std::ranges::stable_sort(m_Bones, {}, &Bone::Name);
}

Handle<Transform> Skeleton::Find(int i_Name) const
{
    const auto bone = std::ranges::lower_bound(m_Bones, i_Name, {}, &Bone::Name);
    return bone != m_Bones.end() && bone->Name == i_Name ? bone->Joint : Handle<Transform>();
}

void Skeleton::Reset(Pose& o_Pose, bool i_IsAdditive) const
{
    o_Pose.Bones.resize(m_Bones.size());
    for (std::size_t i = 0; i < m_Bones.size(); ++i)
        o_Pose.Bones[i] = i_IsAdditive ? BonePose{} : m_Bones[i].Rest;
    o_Pose.Motion = {};
}

void Skeleton::Apply(const Pose& i_Pose)
{
    for (std::size_t i = 0; i < m_Bones.size(); ++i)
    {
        Bone& bone = m_Bones[i];
        const BonePose& place = i_Pose.Bones[i];
        // A bone that was posed last time is written once more after its animation ends, then left
        // alone.
        if (bone.Joint && (place.IsAnimated || bone.IsPosed))
        {
            bone.Joint->SetLocalPose(place.Position, place.Rotation);
            bone.Joint->SetLocalScale(place.Scale);
        }
        bone.IsPosed = place.IsAnimated;
    }
}
