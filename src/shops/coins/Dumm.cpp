/*
 * Registers the bake and clear steps as actions, beside the fields of both bases.
 */
#include "shops/coins/Dumm.h"

#include "engine/core/data/Fields.h"

REGISTER_TYPE(Dumm);

void Dumm::Describe(Fields<Dumm>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Base<CollectablePools>()
        .Action("PreBake", &Dumm::PreBake)
        .Action("Clear", &Dumm::Clear);
}
