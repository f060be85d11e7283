#pragma once

#include "engine/animation/graph/PlayableNode.h"

class AnimationClip;
class AnimatorController;
class AnimatorParameters;
class StateMachineController;
struct ControllerTransition;

/// Runs a controller's state machine on an animator's parameters. It takes its clips from the controller when it is
/// made, so an override controller need not outlive that.
class ControllerNode final : public PlayableNode
{
public:
    ControllerNode(PlayableGraph& i_Graph, const AnimatorController& i_Controller, AnimatorParameters& i_Parameters);

    /// The animator's value, or else the controller's default.
    double Parameter(int i_Name) const;
    float GetFloat(int i_Name) const { return static_cast<float>(Parameter(i_Name)); }

    /// The name hash of the state entered last, from the start of the fade into it; 0 without states.
    int CurrentState() const;
    /// Seconds that the current state takes to play once.
    float CurrentLength() const;

    /// Fades into a state, which starts at a share of its length. False for an unknown state.
    bool CrossFade(int i_State, float i_Seconds, float i_StartProgress = 0.0f);

private:
    struct Motion
    {
        Handle<AnimationClip> Clip;
        float Threshold;
    };

    /// The neighbouring clips that a state plays now. They keep in step by sharing their progress.
    struct ClipPair
    {
        const AnimationClip* Lower;
        const AnimationClip* Upper;
        float UpperWeight;
    };

    struct PlayingState
    {
        int Index;
        double Progress; ///< 1 for each time through.
        double PreviousProgress;
        float FadeSeconds;
        float Weight; ///< Over the states entered before it.
    };

    void advance(float i_Seconds) override;
    void evaluate(PoseContext i_Context, Pose& o_Pose) override;
    void evaluateState(const PlayingState& i_State, PoseContext i_Context, Pose& o_Pose) const;

    void takeTransition();
    bool isDue(const ControllerTransition& i_Transition) const;
    ClipPair clipsOf(int i_Index) const;
    float lengthOf(int i_Index) const;

    Handle<const StateMachineController> m_Machine;
    Handle<AnimatorParameters> m_Parameters;
    std::vector<std::vector<Motion>> m_Motions; ///< Of each state; at least one.
    std::vector<PlayingState> m_Playing;        ///< Oldest first. The last is the current state.
};
