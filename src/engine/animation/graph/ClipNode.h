#pragma once

#include "engine/animation/graph/PlayableNode.h"

class AnimationClip;

/// Fills a pose with a clip's at the later moment, and with its root motion since the earlier. No clip is the empty
/// pose.
void EvaluateClip(const AnimationClip* i_Clip, double i_From, double i_To, const PoseContext& i_Context, Pose& o_Pose);

/// Plays one clip, or nothing.
class ClipNode final : public PlayableNode
{
public:
    explicit ClipNode(PlayableGraph& i_Graph, Handle<AnimationClip> i_Clip = {});

    /// Seconds played. Setting it is a jump, which makes no root motion.
    double PlayTime() const { return m_Time; }
    void SetPlayTime(double i_Seconds) { m_PreviousTime = m_Time = i_Seconds; }

    /// Requests for inverse kinematics on the final pose. They are only kept: clips are made on the one skeleton that
    /// plays them, with their feet and hands already in place.
    bool ApplyFootIK = false;
    bool ApplyNodeIK = false;

private:
    void advance(float i_Seconds) override;
    void evaluate(PoseContext i_Context, Pose& o_Pose) override;

    Handle<AnimationClip> m_Clip;
    double m_Time = 0.0;
    double m_PreviousTime = 0.0;
};
