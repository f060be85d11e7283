/*
 * Keeps a list of states that fade over one another and turns it into a pose. An advance first
 * lets at most one transition add a state, then moves the progress and weight of those listed and
 * drops the ones hidden under a full weight; evaluate blends the rest from oldest to newest. While
 * there is a machine the list must not be empty, as its last entry is read as the current state.
 * Clips and lengths follow the parameters, which are read afresh on each call.
 */
#include "engine/animation/graph/ControllerNode.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/controller/AnimatorParameters.h"
#include "engine/animation/controller/StateMachineController.h"
#include "engine/animation/graph/ClipNode.h"
#include "engine/animation/graph/PoseContext.h"

namespace
{
/// A state without a clip, or with a single pose, still needs a length for exit times and fades to refer to.
constexpr float StillLength = 1.0f;

float LengthOf(const AnimationClip* i_Clip)
{
    // Progress is divided by this, so it must not be zero.
    return i_Clip && i_Clip->Length() > Math::Epsilon ? i_Clip->Length() : StillLength;
}
}

ControllerNode::ControllerNode(PlayableGraph& i_Graph, const AnimatorController& i_Controller,
                               AnimatorParameters& i_Parameters)
    : PlayableNode(i_Graph, 0), m_Machine(i_Controller.Machine()), m_Parameters(&i_Parameters)
{
    if (!m_Machine || m_Machine->States().empty())
    {
        // Null stands for a machine without states too, so the other methods need only this one
        // test before they read the list of playing states.
        m_Machine = nullptr;
        return;
    }
    for (const ControllerState& state : m_Machine->States())
    {
        std::vector<Motion>& motions = m_Motions.emplace_back();
        for (const ControllerMotion& motion : state.Motions())
        {
            const Handle<AnimationClip> replacement = i_Controller.Override(motion.Slot);
            motions.push_back({replacement ? replacement : motion.Clip, motion.Threshold});
        }
    }
    // Without a fade the state starts at full weight, which gives later fades something to lie
    // over.
    CrossFade(m_Machine->States().front().Name.Hash(), 0.0f);
}

double ControllerNode::Parameter(int i_Name) const
{
    if (const auto value = m_Parameters ? m_Parameters->Find(i_Name) : std::nullopt)
        return *value;
    return m_Machine ? m_Machine->DefaultOf(i_Name) : 0.0;
}

int ControllerNode::CurrentState() const
{
    return m_Machine ? m_Machine->States()[m_Playing.back().Index].Name.Hash() : 0;
}

float ControllerNode::CurrentLength() const
{
    return m_Machine ? lengthOf(m_Playing.back().Index) : 0.0f;
}

bool ControllerNode::CrossFade(int i_State, float i_Seconds, float i_StartProgress)
{
    const int index = m_Machine ? m_Machine->IndexOf(i_State) : -1;
    if (index < 0)
        return false;
    // Both progress values start equal, so entering a state part of the way through makes no
    // travel. The weight is below 1 only when the fade takes time, which keeps advance from
    // dividing by zero.
    m_Playing.push_back({index, i_StartProgress, i_StartProgress, i_Seconds, i_Seconds > 0.0f ? 0.0f : 1.0f});
    return true;
}

void ControllerNode::advance(float i_Seconds)
{
    if (!m_Machine)
        return;
    // Pausing only makes the seconds zero, and a transition could still be due then. One that is
    // taken here adds its state before the loop, so that state already gets this step's time.
    if (!IsPaused())
        takeTransition();

    auto oldestShown = m_Playing.begin();
    for (auto state = m_Playing.begin(); state != m_Playing.end(); ++state)
    {
        state->PreviousProgress = state->Progress;
        // Progress counts in lengths, not seconds: 0.1 seconds at speed 1 in a state of 2 seconds
        // adds 0.05.
        state->Progress += double{i_Seconds} * m_Machine->States()[state->Index].Speed / lengthOf(state->Index);
        // A fade goes forward even when time runs backwards.
        if (state->Weight < 1.0f)
            state->Weight += std::abs(i_Seconds) / state->FadeSeconds;
        if (state->Weight >= 1.0f)
            oldestShown = state;
    }
    // The newest state at full weight covers all the older ones. It stays as the base, so the list
    // keeps at least one entry.
    m_Playing.erase(m_Playing.begin(), oldestShown);
}

void ControllerNode::evaluate(PoseContext i_Context, Pose& o_Pose)
{
    if (!m_Machine)
        return i_Context.Reset(o_Pose);

    // Borrowed before the context is copied for evaluateState, which then borrows a different
    // buffer for its upper clip.
    Pose& newer = i_Context.Borrow();
    evaluateState(m_Playing.front(), i_Context, o_Pose);
    for (const PlayingState& state : std::span(m_Playing).subspan(1))
    {
        evaluateState(state, i_Context, newer);
        BlendPose(o_Pose, newer, state.Weight);
    }
}

void ControllerNode::evaluateState(const PlayingState& i_State, PoseContext i_Context, Pose& o_Pose) const
{
    // Shared progress becomes each clip's own seconds: at 0.5, a clip of 1 second is sampled at
    // 0.5 and one of 2 seconds at 1.
    const auto evaluateClip = [&](const AnimationClip* i_Clip, Pose& o_ClipPose) {
        const double length = LengthOf(i_Clip);
        EvaluateClip(i_Clip, i_State.PreviousProgress * length, i_State.Progress * length, i_Context, o_ClipPose);
    };

    const ClipPair clips = clipsOf(i_State.Index);
    evaluateClip(clips.Lower, o_Pose);
    if (clips.UpperWeight > 0.0f)
    {
        Pose& upper = i_Context.Borrow();
        evaluateClip(clips.Upper, upper);
        BlendPose(o_Pose, upper, clips.UpperWeight);
    }
}

void ControllerNode::takeTransition()
{
    for (const ControllerTransition& transition : m_Machine->Transitions())
    {
        if (!isDue(transition))
            continue;
        if (m_Parameters)
            for (const TransitionCondition& condition : transition.When)
                m_Parameters->MarkUsed(condition.Parameter.Hash());
        // A transition without a source state fits them all, its own target included. Without this
        // test it would enter that target again in each step in which it is due.
        const bool staysPut = transition.From.IsEmpty() && transition.To.Hash() == CurrentState();
        if (!staysPut && CrossFade(transition.To.Hash(), transition.Duration))
            return;
    }
}

bool ControllerNode::isDue(const ControllerTransition& i_Transition) const
{
    const auto isMet = [this](const TransitionCondition& i_Condition) {
        return i_Condition.IsMetBy(Parameter(i_Condition.Parameter.Hash()));
    };
    // Progress goes on past 1, so an exit time of 1.5 is halfway through the second round. The
    // absolute value lets a state that plays backwards reach it too.
    return (i_Transition.From.IsEmpty() || i_Transition.From.Hash() == CurrentState()) &&
           std::abs(m_Playing.back().Progress) >= i_Transition.ExitTime &&
           std::ranges::all_of(i_Transition.When, isMet);
}

ControllerNode::ClipPair ControllerNode::clipsOf(int i_Index) const
{
    const std::vector<Motion>& motions = m_Motions[i_Index];
    const float value = GetFloat(m_Machine->States()[i_Index].Parameter.Hash());
    std::size_t index = 0;
    // Thresholds must ascend. With 0, 2 and 5, a value of 3 stops at 2 and gives the clip at 5 a
    // weight of 1/3. From the last threshold on, lower and upper are the same motion.
    while (index + 1 < motions.size() && value >= motions[index + 1].Threshold)
        ++index;
    const Motion& lower = motions[index];
    const Motion& upper = motions[std::min(index + 1, motions.size() - 1)];
    return {lower.Clip, upper.Clip, Math::InverseLerp(lower.Threshold, upper.Threshold, value)};
}

float ControllerNode::lengthOf(int i_Index) const
{
    const ClipPair clips = clipsOf(i_Index);
    return Math::Lerp(LengthOf(clips.Lower), LengthOf(clips.Upper), clips.UpperWeight);
}
