#pragma once

#include "framework/pools/PoolItem.h"

#include <array>

namespace RavixSDK
{
/// The authored pools of coin icons and earn messages. Their holders are children of the owner's object.
class CollectablePools
{
public:
    static void Describe(Fields<CollectablePools>& i_Fields);

    PI_CoinUI CoinUI;
    PI_CollectibleUI CollectibleUI;
    PI_EarnMessage EarnMessage;

protected:
    std::array<TPoolItem*, 3> items() { return {&CoinUI, &CollectibleUI, &EarnMessage}; }
    /// Starts those that have a size.
    void initialize(SceneObject& i_Owner);
    /// Destroys all of the owner's children.
    void clearBaked(SceneObject& i_Owner);
    void prebake(SceneObject& i_Owner);
};
}
