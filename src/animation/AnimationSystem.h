#pragma once

#include "animation/Phases.h"
#include "engine/animation/graph/PlayableGraph.h"

class AnimatorController;
class ControllerNode;
class LayerMixerNode;

namespace Ravix::Animation::AnimationSystem
{
class AnimationController;
class GesturesOutput;
class StateOutput;

/// Owns a fighter's graph: from the bottom up, the animator's own controller, the states, the gestures and an IK layer.
class AnimationSystem
{
public:
    /// Builds the graph, from scratch if there is one.
    void Initialize(AnimationController& i_Controller);
    void OnUpdate() {}
    void destroyGraph() { m_Graph.reset(); }

    Handle<AnimationController> Controller() const { return m_Controller; }
    Phases& GetPhases() { return m_Phases; }

    /// These three are none while there is no graph.
    PlayableGraph* Graph() const { return m_Graph.get(); }
    Handle<GesturesOutput> Gestures() const { return m_Gestures; }
    Handle<StateOutput> States() const { return m_States; }

    bool UseRootMotionPosition() const { return m_UseRootMotionPosition; }
    void SetUseRootMotionPosition(bool i_Use) { m_UseRootMotionPosition = i_Use; }
    bool UseRootMotionRotation() const { return m_UseRootMotionRotation; }
    void SetUseRootMotionRotation(bool i_Use) { m_UseRootMotionRotation = i_Use; }

    /// The largest weight among the nodes that ask for root motion; 0 while switched off.
    float RootMotionPosition() const { return m_UseRootMotionPosition ? rootMotion() : 0.0f; }
    float RootMotionRotation() const { return m_UseRootMotionRotation ? rootMotion() : 0.0f; }

private:
    void createGraph(Animator* i_Animator);
    void setIK();
    float rootMotion() const;

    Handle<AnimationController> m_Controller;
    Handle<AnimationOutput> m_AnimationOutput;
    Handle<LayerMixerNode> m_IKMixer;
    Handle<StateOutput> m_States;
    Handle<GesturesOutput> m_Gestures;
    Handle<AnimatorController> m_RunTimeController;
    Handle<ControllerNode> m_ControllerNode;
    Phases m_Phases;
    std::unique_ptr<PlayableGraph> m_Graph;
    bool m_UseRootMotionPosition = true;
    bool m_UseRootMotionRotation = true;
};
}
