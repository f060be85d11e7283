#pragma once

#include "engine/scene/assets/Asset.h"
#include "framework/services/Singleton.h"

namespace Ravix::Game::Managers
{
/// Destroys, at the next game reset, the assets that a fight made at run time.
class Recycler : public RavixSDK::Singleton<Recycler>
{
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void Add(Asset* i_Object) { m_InstantiatedObjects.emplace_back(i_Object); }

private:
    void onGameReset();

    std::vector<Handle<Asset>> m_InstantiatedObjects;
};
}
