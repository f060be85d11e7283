/*
 * Starts the authored pools at run time and, at editing time, bakes or clears their items under
 * the owner.
 */
#include "framework/pools/CollectablePools.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Scene.h"

namespace RavixSDK
{
void CollectablePools::Describe(Fields<CollectablePools>& i_Fields)
{
    i_Fields.Add("CoinUI", &CollectablePools::CoinUI)
        .Add("CollectibleUI", &CollectablePools::CollectibleUI)
        .Add("EarnMessage", &CollectablePools::EarnMessage);
}

void CollectablePools::initialize(SceneObject& i_Owner)
{
    // A pool of size 0 or less is passed over, and its Get then returns null. A holder kept from
    // baking is used again; otherwise a new one is made.
    for (TPoolItem* item : items())
        if (item->Size() > 0)
            item->Initialize(item->Holder() ? *item->Holder()
                                            : *SceneObject::Create(item->HolderName(), i_Owner.GetTransform()));
}

void CollectablePools::clearBaked(SceneObject& i_Owner)
{
    // The loop ends only because DestroyNow takes the child off the list at once; a deferred
    // destroy would never let it finish.
    while (!i_Owner.Children().empty())
        DestroyNow(i_Owner.Children().back());
    for (TPoolItem* item : items())
        item->Clean();
}

void CollectablePools::prebake(SceneObject& i_Owner)
{
    // Clearing first keeps a second bake from doubling the items.
    clearBaked(i_Owner);
    for (TPoolItem* item : items())
        item->Prebake(i_Owner);
}
}
