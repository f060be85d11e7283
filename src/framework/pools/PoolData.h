#pragma once

#include "framework/pools/CopyPool.h"

namespace RavixSDK
{
/// The run-time pool of one template, whose root carries an `IPoolableObject`.
class PoolData : public CopyPool
{
public:
    static constexpr std::string_view CONTAINER_NAME = "{0} (pool)";

    PoolData(SceneObject& i_Template, int i_Count, Transform* i_Parent);

    using CopyPool::Get;
    /// Unlike the placed forms, this activates the copy before it moves it.
    SceneObject* Get(Transform* i_Parent);
    void ResetPool() { ReleaseActive(); }
};
}
