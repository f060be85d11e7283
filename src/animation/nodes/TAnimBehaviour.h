#pragma once

#include "animation/data/BlendMode.h"
#include "animation/data/IAnimConfig.h"
#include "engine/animation/graph/ScriptNode.h"
#include "engine/core/WorldLocal.h"
#include "framework/helpers/Enabler.h"
#include "framework/smoothing/AnimFloat.h"

class AnimationClip;
class AnimatorController;
class BodyMask;
class ControllerNode;
class LayerMixerNode;
class OverrideController;
class StateMachineController;

namespace Ravix::Animation::AnimationSystem
{
class AnimationSystem;
class TAnimOutput;

/// A state or gesture in a fighter's graph: a layer over whatever lies below it. It waits out its delay, fades in,
/// plays, fades out, and then takes itself out of the chain, which frees it.
class TAnimBehaviour : public NodeBehaviour
{
public:
    /// The default controller playing one clip; null, with an error, when that controller is missing.
    static std::unique_ptr<OverrideController> CreateController(Handle<AnimationClip> i_Clip);

    void OnNodeCreated(ScriptNode& i_Node) override;
    void OnPrepareFrame() override;

    /// A node without one is not to be inserted.
    bool HasAnimation() const { return m_ControllerNode; }
    /// Builds its layer, once the output has put its script node into the chain.
    void Create(TAnimOutput& i_ParentOutput);

    /// Ends it after the delay and the transition, in seconds of play; at once if it hasn't shown yet. It still fades
    /// at the pace of its own out-transition.
    virtual void Stop(float i_Delay, float i_Transition);
    void ChangeWeight(float i_Weight, float i_Transition);

    Handle<ScriptNode> GetScriptNode() const { return m_ScriptNode; }
    Handle<LayerMixerNode> GetMixerNode() const { return m_MixerNode; }

    const AnimFloat& Weight() const { return m_Weight; }
    /// Its weight if it asks for root motion, else 0.
    float RootMotion() const { return m_Config->RootMotion() ? m_Weight.Current() : 0.0f; }
    float Speed() const { return m_Config->Speed(); }
    void SetSpeed(float i_Speed) { m_Config->SetSpeed(i_Speed); }

    /// The fighter's clock when it was made.
    double StartTime() const { return m_StartTime; }
    /// Seconds of play since its delay ended.
    double ElapsedTime() const { return m_ElapsedTime; }
    void SetElapsedTime(double i_Seconds) { m_ElapsedTime = i_Seconds; }
    /// When enabled, the elapsed time at which it is done.
    const Game::Helpers::EnablerFloat& Duration() const { return m_Duration; }
    void SetDuration(const Game::Helpers::EnablerFloat& i_Duration) { m_Duration = i_Duration; }

    bool IsComplete() const { return m_IsComplete; }
    /// Also until it is first prepared.
    bool IsInDelay() const { return m_IsInDelay; }

protected:
    TAnimBehaviour(Handle<BodyMask> i_Mask, eBlendMode i_BlendMode, AnimationSystem& i_System,
                   std::unique_ptr<IAnimConfig> i_Config);

    /// Either makes the controller node, or leaves the node without an animation.
    void setAnimation(Handle<AnimationClip> i_Clip);
    void setAnimation(const AnimatorController* i_Controller);

    /// While so, it neither fades out nor leaves the chain.
    virtual bool isHeld() const { return false; }

    eBlendMode m_BlendMode;
    AnimationSystem& m_System;
    std::unique_ptr<IAnimConfig> m_Config; ///< Its own copy.

private:
    void updateFrame();
    void fadeTo(float i_Weight, float i_Transition);
    void publishPhases() const;
    void spliceOut();

    static inline WorldLocal<Handle<StateMachineController>> DEFAULT_CONTROLLER;

    Handle<ScriptNode> m_ScriptNode;
    Handle<LayerMixerNode> m_MixerNode;
    Handle<ControllerNode> m_ControllerNode;
    Handle<BodyMask> m_AvatarMask;
    Handle<TAnimOutput> m_ParentOutput;

    AnimFloat m_Weight;
    double m_StartTime;
    double m_ElapsedTime = 0.0;
    Game::Helpers::EnablerFloat m_Duration{false, -1.0f};
    bool m_IsComplete = false;
    bool m_IsInDelay = true;
};
}
