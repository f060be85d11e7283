/*
 * Holds the authored settings of one way to take a hit, picks its clip and tests whether a push
 * suits it.
 */
#include "fighters/combat/reaction/ReactionItem.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/BodyMask.h"
#include "engine/core/Log.h"
#include "engine/core/math/Random.h"

namespace Ravix::Game::Combats::Reaction
{
void ReactionItem::Describe(Fields<ReactionItem>& i_Fields)
{
    i_Fields.Add("m_UseRootMotion", &ReactionItem::m_UseRootMotion)
        .Add("m_TransitionIn", &ReactionItem::m_TransitionIn)
        .Add("m_TransitionOut", &ReactionItem::m_TransitionOut)
        .Add("m_Mask", &ReactionItem::m_Mask)
        .Add("m_Speed", &ReactionItem::m_Speed)
        .Add("m_GestureType", &ReactionItem::m_GestureType)
        .Add("m_Clips", &ReactionItem::m_Clips)
        .Add("m_Direction", &ReactionItem::m_Direction)
        .Add("m_Rotation", &ReactionItem::m_Rotation)
        .Add("m_Gravity", &ReactionItem::m_Gravity)
        .Add("m_CancelTime", &ReactionItem::m_CancelTime)
        .Add("m_OnEnter", &ReactionItem::m_OnEnter)
        .Add("m_OnExit", &ReactionItem::m_OnExit);
}

// The empty check comes first because there is no valid index into an empty list.
AnimationClip* ReactionItem::GetAnimationClip() const
{
    return m_Clips.empty() ? nullptr : m_Clips[Random::Index(m_Clips.size())];
}

// Each side tests one axis alone. For a push of length 1, the threshold of 0.5 accepts up to 60
// degrees off that axis, so (0.7, 0, 0.7) counts both as from the left and as from behind. The
// length matters too: (0.4, 0, 0) suits only FromAny.
bool ReactionItem::EvaluateDirection(const Vector3& i_Direction) const
{
    constexpr float Threshold = 0.5f;
    switch (m_Direction)
    {
    case eReactionDirection::FromAny:
        return true;
    case eReactionDirection::FromLeft:
        return i_Direction.x >= Threshold;
    case eReactionDirection::FromRight:
        return i_Direction.x <= -Threshold;
    case eReactionDirection::FromFront:
        return i_Direction.z <= -Threshold;
    case eReactionDirection::FromBack:
        return i_Direction.z >= Threshold;
    case eReactionDirection::FromTop:
        return i_Direction.y <= -Threshold;
    case eReactionDirection::FromBottom:
        return i_Direction.y >= Threshold;
    }
    // Reached only by a value that is no enumerator. Leaving out a default case lets compilers
    // warn when a new direction has no test here.
    Log::Error("The reaction direction {} is out of range", static_cast<int>(m_Direction));
    return false;
}
}
