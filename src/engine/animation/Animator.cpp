/*
 * Moves a model's bones each step, from an outside driver while its graph plays and otherwise from
 * a graph built for its own controller. step() picks the source, applies its pose and then
 * publishes the root motion. The skeleton and the own graph are made at first use.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/controller/StateMachineController.h"
#include "engine/animation/graph/AnimationOutput.h"
#include "engine/animation/graph/ControllerNode.h"
#include "engine/animation/graph/PlayableGraph.h"
#include "engine/animation/pose/Skeleton.h"
#include "engine/core/data/Fields.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(Animator);

void Animator::Describe(Fields<Animator>& i_Fields)
{
    i_Fields.Add("m_Controller", &Animator::m_Controller)
        .Add("m_UpdateMode", &Animator::m_UpdateMode)
        .Add("m_ApplyRootMotion", &Animator::m_ApplyRootMotion);
}

Animator::Animator() = default;
// Defined here, where the included types are complete, as destroying unique_ptr members requires.
Animator::~Animator() = default;

void Animator::OnEnabled()
{
    Stepper<Animator>::Add(this);
}

void Animator::OnDisabled()
{
    Stepper<Animator>::Remove(this);
}

void Animator::SetController(Handle<AnimatorController> i_Controller)
{
    m_Controller = i_Controller;
    // ownNode() builds a graph only when there is none, so without this the old controller would
    // go on playing.
    m_OwnGraph.reset();
}

Handle<Transform> Animator::GetBone(eHumanBone i_Bone)
{
    const std::string_view name = EnumName(i_Bone);
    return name.empty() ? Handle<Transform>() : skeleton().Find(NameHash(name));
}

int Animator::CurrentState()
{
    // Asks the own controller's node even while a driver plays.
    const ControllerNode* node = ownNode();
    return node ? node->CurrentState() : 0;
}

void Animator::CrossFade(std::string_view i_State, float i_Duration, float i_StartProgress)
{
    ControllerNode* node = ownNode();
    // i_Duration is a share of the current state's length: 0.25 of a 2 s state fades for 0.5 s.
    if (!node || !node->CrossFade(NameHash(i_State), i_Duration * node->CurrentLength(), i_StartProgress))
        Log::Warning("{}: the animator has no state \"{}\"", Name(), i_State);
}

void Animator::step()
{
    // Cleared first, so that a step without a source doesn't repeat the last motion.
    m_Delta = {};
    const bool isDriven = m_Driver && m_Driver->Graph().IsPlaying();
    PlayableNode* top = isDriven ? static_cast<PlayableNode*>(m_Driver) : ownNode();
    if (!top)
        return;

    const eClock ownClock = m_UpdateMode == eUpdateMode::UnscaledTime ? eClock::Unscaled : eClock::Scaled;
    // A driver's graph brings its own clock, and m_UpdateMode counts only for the own graph. The
    // call to skeleton() also makes sure that m_Skeleton exists for the next line.
    const Pose& pose = top->Graph().Step(*top, Time::Delta(isDriven ? top->Graph().Clock() : ownClock), skeleton());
    m_Skeleton->Apply(pose);
    // Only after the graph has stepped, so that it could still see the triggers.
    m_Parameters.ClearUsedTriggers();
    m_Delta = {GetTransform()->TransformVector(pose.Motion.Position), pose.Motion.Rotation};
    // Raised last, when the bones and m_Delta are those of this step.
    OnRootMotion.Raise();
}

double Animator::parameter(int i_Name) const
{
    // A value that was set wins over the controller's default, and 0 is left when there is
    // neither.
    if (const auto value = m_Parameters.Find(i_Name))
        return *value;
    return m_Controller && m_Controller->Machine() ? m_Controller->Machine()->DefaultOf(i_Name) : 0.0;
}

Skeleton& Animator::skeleton()
{
    if (!m_Skeleton)
        m_Skeleton = std::make_unique<Skeleton>(*GetTransform());
    return *m_Skeleton;
}

ControllerNode* Animator::ownNode()
{
    if (!m_OwnGraph && m_Controller)
    {
        m_OwnGraph = std::make_unique<PlayableGraph>(Name());
        // The node lives in the graph, and m_OwnNode only points to it.
        m_OwnNode = &m_OwnGraph->Create<ControllerNode>(*m_Controller, m_Parameters);
    }
    return m_OwnNode;
}
