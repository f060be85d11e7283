/*
 * Links a new script node between a parent and what hung below it, and lets a task wait for a
 * node's end.
 */
#include "animation/outputs/TAnimOutput.h"

#include "animation/AnimationSystem.h"
#include "animation/nodes/TAnimBehaviour.h"
#include "framework/services/ApplicationManager.h"

namespace Ravix::Animation::AnimationSystem
{
void TAnimOutput::insertBelow(PlayableNode& i_Parent, std::unique_ptr<TAnimBehaviour> i_Node)
{
    TAnimBehaviour& node = *i_Node;
    ScriptNode& script = m_System.Graph()->Create<ScriptNode>(std::move(i_Node));
    script.Connect(0, i_Parent.Disconnect(0));
    i_Parent.Connect(0, &script);
    // Has to follow the linking, because Create() moves the script node's input 0 into its mixer.
    node.Create(*this);
}

Task<> TAnimOutput::waitFor(Handle<TAnimBehaviour> i_Node)
{
    // The null test comes first, as the node may be freed between two checks.
    co_await WaitUntil(
        [i_Node] { return !i_Node || i_Node->IsComplete() || RavixSDK::ApplicationManager::IsExiting(); });
}
}
