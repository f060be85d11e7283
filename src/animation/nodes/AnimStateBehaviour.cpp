/*
 * Ties the node of a state asset to the gestures that cover its start and its end. The constructor
 * plays the entry clip and holds the state back until that clip has faded in; Stop() plays the
 * exit clip and puts off the state's own end in the same way.
 */
#include "animation/nodes/AnimStateBehaviour.h"

#include "animation/AnimationSystem.h"
#include "animation/data/TAnimationState.h"
#include "animation/outputs/GesturesOutput.h"
#include "engine/animation/AnimationClip.h"

namespace Ravix::Animation::AnimationSystem
{
AnimStateBehaviour::AnimStateBehaviour(TAnimationState& i_State, int i_Layer, eBlendMode i_BlendMode,
                                       AnimationSystem& i_System, const StateConfig& i_Config)
    : AnimStateBehaviour(i_State.StateController(), i_State.StateMask(), i_Layer, i_BlendMode, i_System, i_Config)
{
    m_State = &i_State;
    // A node without an animation is dropped by the output, so no entry clip may start for it.
    if (!HasAnimation() || !i_State.HasEntryClip())
        return;

    const GestureConfig entry(i_Config.DelayIn(), i_State.EntryClip()->Length(), 1.0f, i_State.EntryRootMotion(),
                              i_Config.TransitionIn(), i_Config.TransitionOut());
    m_System.Gestures()->CrossFade(i_State.EntryClip(), i_State.EntryMask(), m_BlendMode, entry, false);
    m_Config->SetTransitionIn(0.0f);
    // With a delay of 0.1 and a transition of 0.2, the entry fades in from 0.1 to 0.3, and the
    // state appears in one jump at 0.3 plus the offset. Only the node's own config changes;
    // i_Config keeps the caller's values.
    m_Config->SetDelayIn(i_Config.DelayIn() + i_Config.TransitionIn() + AnimationSystemUtils::SAFE_TIME_OFFSET);
}

void AnimStateBehaviour::Stop(float i_Delay, float i_Transition)
{
    if (m_State && m_State->HasEntryClip())
        m_System.Gestures()->Stop(m_State->EntryClip(), i_Delay, i_Transition);
    if (m_State && m_State->HasExitClip())
    {
        const GestureConfig exit(i_Delay, m_State->ExitClip()->Length(), 1.0f, m_State->ExitRootMotion(), i_Transition,
                                 i_Transition);
        m_System.Gestures()->CrossFade(m_State->ExitClip(), m_State->ExitMask(), m_BlendMode, exit, false);
        // For a state already showing, Stop(0.5, 0.2) starts the exit clip after 0.5 and ends the
        // state at 0.7 plus the offset, counted from now.
        i_Delay += i_Transition + AnimationSystemUtils::SAFE_TIME_OFFSET;
        i_Transition = 0.0f;
    }
    TAnimBehaviour::Stop(i_Delay, i_Transition);
}
}
