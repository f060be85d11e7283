#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

enum class eFrameHook
{
    FixedStep,
    Frame,
    LateFrame
};

/// Calls components' hooks in their order.
class HookScheduler final : public System
{
public:
    /// A component with its place in the order.
    struct Entry
    {
        explicit Entry(Component& i_Component);
        bool operator<(const Entry& i_Other) const;

        Handle<Component> Target;
        int Order;
    };

    /// For a component that has just been enabled. It drops out by itself once it is disabled or gone.
    void Enlist(Component& i_Component);

    void RunFirstFrames();
    void RunHook(eFrameHook i_Hook);

    /// Brings the components of a subtree up to date with their objects' activity, in order.
    void Refresh(SceneObject& i_Root);

    /// To every enabled component, in order.
    static void Broadcast(FunctionRef<void(Component&)> i_Call);

private:
    struct HookList
    {
        std::vector<Entry> Entries;
        std::vector<Entry> Newcomers; ///< Kept apart while `Entries` may be walked.
    };

    void gather(SceneObject& i_Object);

    HookList m_Hooks[3];
    std::vector<Entry> m_AwaitingFirstFrame;
    std::vector<Entry> m_Batches; ///< A stack of batches: a hook may activate another subtree.
};
