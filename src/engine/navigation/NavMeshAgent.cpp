/*
 * Answers an agent's request for a path by asking the surfaces in use, starting from its object's
 * present position.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/data/Fields.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Transform.h"

REGISTER_TYPE(NavMeshAgent);

bool NavMeshAgent::CalculatePath(const Vector3& i_Destination, NavMeshPath& o_Path) const
{
    o_Path.Clear();
    if (IsActiveAndEnabled())
        NavMeshSurface::FindPath(GetTransform()->Position(), i_Destination, o_Path);
    // A partial path counts as found; callers that must arrive have to check the status.
    return o_Path.Status() != eNavMeshPathStatus::Invalid;
}
