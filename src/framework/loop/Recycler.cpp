/*
 * Collects assets through Add and destroys them when OnGameReset is raised, as long as the
 * component is enabled.
 */
#include "framework/loop/Recycler.h"

#include "engine/core/data/Fields.h"
#include "framework/loop/GameManagerBase.h"

namespace Ravix::Game::Managers
{
REGISTER_TYPE(Recycler);

void Recycler::OnEnabled()
{
    RavixSDK::GameManagerBase::OnGameReset.Subscribe(this, &Recycler::onGameReset);
}

void Recycler::OnDisabled()
{
    RavixSDK::GameManagerBase::OnGameReset.Unsubscribe(this, &Recycler::onGameReset);
}

void Recycler::onGameReset()
{
    for (Asset* asset : m_InstantiatedObjects)
        Destroy(asset);
    // Emptied so that the next reset doesn't go over the same assets again.
    m_InstantiatedObjects.clear();
}
}
