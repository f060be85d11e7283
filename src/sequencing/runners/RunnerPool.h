#pragma once

#include "engine/scene/SceneObject.h"

namespace Ravix::Commands
{
class Runner;

/// The copies of one runner template. There is no limit to how many are out.
class RunnerPool
{
public:
    RunnerPool(SceneObject& i_Template, int i_PrewarmCounter);

    /// The runner of an inactive copy, which is then out.
    Runner* Pick();
    /// Ignores a copy that is not out.
    void Restore(SceneObject* i_Copy);
    /// Makes copies until the pool holds its prewarm count of live ones again, so that the runs to come need not.
    void TopUp();
    SceneObject* CreateInstance();

private:
    Handle<SceneObject> m_Template;
    std::size_t m_PrewarmCounter;
    std::vector<Handle<SceneObject>> m_ReadyList;
    std::vector<Handle<SceneObject>> m_RunningList;
};
}
