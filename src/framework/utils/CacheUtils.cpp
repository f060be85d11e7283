/*
 * Hooks the two component caches into the program's start-up.
 */
#include "framework/utils/CacheUtils.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Scene.h"

template <class Owner>
void TCacheUtils<Owner>::OnSubsystemsInit()
{
    *s_Cache = {};
    Scene::Unloaded.Subscribe(&Prune);
}

// The template's body is only in this source, so an owner without a line here would fail to link.
template class TCacheUtils<Ravix::Utils::CacheUtils>;
template class TCacheUtils<Ravix::Commands::CacheUtils>;

AT_PROGRAM_START(World::AddStartUp(eStartUp::Registration, Ravix::Utils::CacheUtils::OnSubsystemsInit));
AT_PROGRAM_START(World::AddStartUp(eStartUp::Registration, Ravix::Commands::CacheUtils::OnSubsystemsInit));
