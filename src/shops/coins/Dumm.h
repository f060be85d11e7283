#pragma once

#include "framework/pools/CollectablePools.h"
#include "framework/services/Singleton.h"

/// A second set of the coin pools, apart from the pool manager's, which the game uses.
class Dumm : public RavixSDK::Singleton<Dumm>, public RavixSDK::CollectablePools
{
public:
    static void Describe(Fields<Dumm>& i_Fields);

    void OnEnabled() override { initialize(*GetSceneObject()); }

    // At editing time.
    void PreBake() { prebake(*GetSceneObject()); }
    void Clear() { clearBaked(*GetSceneObject()); }
};
