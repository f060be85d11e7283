/*
 * Sets up the two sides of a context and the component cache that each side keeps.
 */
#include "sequencing/runtime/Args.h"

namespace Ravix::Commands
{
Args::Args(Party i_Self, Party i_Target) : m_Sides(std::allocate_shared<Sides>(PoolAllocator<Sides>()))
{
    SetSelf(i_Self.Object);
    SetTarget(i_Target.Object);
}

void Args::Side::Change(SceneObject* i_Object)
{
    // Naming the same object again keeps its cache; another object's components would be wrong
    // answers.
    if (Object == i_Object)
        return;
    Object = i_Object;
    Components.clear();
}

Handle<Component>& Args::Side::CacheOf(const std::type_info& i_Class)
{
    for (auto& [type, component] : Components)
        if (*type == i_Class)
            return component;
    return Components.emplace_back(&i_Class, nullptr).second;
}
}
