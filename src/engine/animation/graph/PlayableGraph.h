#pragma once

#include "engine/animation/graph/PlayableNode.h"
#include "engine/animation/pose/Pose.h"
#include "engine/core/Time.h"

#include <deque>
#include <memory>
#include <string>

class AnimationOutput;
class Animator;
class Skeleton;

/// A tree of nodes that works out an animator's pose. While it plays, the animator that its output is bound to steps
/// it once a frame, between `OnFrame` and `OnLateFrame`. Its nodes go with it.
class PlayableGraph : public Tracked
{
public:
    explicit PlayableGraph(std::string i_Name) : m_Name(std::move(i_Name)) {}
    PlayableGraph(const PlayableGraph&) = delete;
    PlayableGraph& operator=(const PlayableGraph&) = delete;

    const std::string& Name() const { return m_Name; }

    template <class Node, class... Args>
    Node& Create(Args&&... i_Args)
    {
        auto node = std::make_unique<Node>(*this, std::forward<Args>(i_Args)...);
        auto& created = static_cast<Node&>(*m_Nodes.emplace_back(std::move(node)));
        // Room for every node to be destroyed in one step, so that a step that ends some allocates nothing.
        if (m_Destroyed.capacity() < m_Nodes.capacity())
            m_Destroyed.reserve(m_Nodes.capacity());
        return created;
    }

    /// An output that takes the place of the animator's own controller while the graph plays.
    AnimationOutput& CreateOutput(std::string i_Name, Animator& i_Animator);

    /// Disconnects a node and empties its handles; its inputs live on. A script may destroy its own node while it is
    /// being prepared, and stays in memory until the step ends.
    void Destroy(PlayableNode* i_Node);
    int NodeCount() const { return static_cast<int>(m_Nodes.size()); }

    eClock Clock() const { return m_Clock; }
    void SetClock(eClock i_Clock) { m_Clock = i_Clock; }

    bool IsPlaying() const { return m_IsPlaying; }
    void Play() { m_IsPlaying = true; }
    void Stop() { m_IsPlaying = false; }

    /// Prepares the scripts from the top down, moves time on, and gives the pose, which lasts until the next step.
    const Pose& Step(PlayableNode& i_Top, float i_Seconds, const Skeleton& i_Skeleton);

private:
    friend class PlayableNode;

    void prepare(PlayableNode& i_Node);
    static void advance(PlayableNode& i_Node, float i_Seconds);

    std::string m_Name;
    std::vector<std::unique_ptr<PlayableNode>> m_Nodes;
    std::vector<std::unique_ptr<PlayableNode>> m_Destroyed;
    Pose m_Pose;
    std::deque<Pose> m_Scratch;
    eClock m_Clock = eClock::Scaled;
    unsigned m_Step = 0;
    bool m_IsPlaying = false;
    bool m_IsRewired = false;
};
