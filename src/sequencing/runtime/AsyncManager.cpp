/*
 * Tells runs when to stop; having no manager counts as an exit too.
 */
#include "sequencing/runtime/AsyncManager.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Commands
{
REGISTER_TYPE(AsyncManager);

bool AsyncManager::ExitRequest()
{
    const AsyncManager* manager = Instance();
    return !manager || manager->ExitToken.IsCancelled;
}
}
