/*
 * Counts errors by the growth of the log's counter, so those from loading and from validating both
 * enter the result.
 */
#include "engine/scene/assets/Validation.h"

#include "engine/scene/Component.h"
#include "engine/scene/assets/Resources.h"
#include "engine/scene/assets/Template.h"

int ValidateContent()
{
    const int errorsBefore = Log::ErrorCount();
    if (Resources::LoadAll<Asset>("").empty())
        Log::Error("There is no content in {}", World::Options().ContentFolder);

    // Loaded returns a separate list, so OnValidate may load more assets without upsetting this
    // loop.
    for (Asset* asset : Resources::Loaded<Asset>())
    {
        asset->OnValidate();
        if (const auto* source = dynamic_cast<Template*>(asset); source && source->Root())
            for (Component* component : source->Root()->GetComponentsInChildren<Component>(true))
                component->OnValidate();
    }
    return Log::ErrorCount() - errorsBefore;
}
