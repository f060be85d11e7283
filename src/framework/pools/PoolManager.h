#pragma once

#include "framework/pools/CollectablePools.h"
#include "framework/pools/PoolData.h"
#include "framework/pools/PoolInstance.h"
#include "framework/services/Singleton.h"

#include <map>

namespace RavixSDK
{
/// Owns the pools of what appears and vanishes all the time, and takes everything back at a game reset.
class PoolManager : public Singleton<PoolManager>, public CollectablePools
{
public:
    static void Describe(Fields<PoolManager>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

    /// A copy of the template from its own pool, with any placement that `PoolData::Get` takes. Null without a
    /// template.
    template <class... Placement>
    SceneObject* Get(SceneObject* i_Template, Placement&&... i_Placement)
    {
        return i_Template ? poolOf(*i_Template).Get(i_Placement...) : nullptr;
    }

    /// Ignores what did not come from `Get`.
    void Release(const SceneObject* i_Object);
    void Release(const IPoolableObject* i_Object);

private:
    PoolData& poolOf(SceneObject& i_Template);
    void onGameReset();

    std::map<int, PoolData> m_RuntimePool; ///< By the template's instance id.
    Handle<Transform> m_RunTimeContainer;
};
}
