/*
 * Registers the preview fighter's type; its overrides are all inline in the header.
 */
#include "shops/preview/PreviewCharacter.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Entities::Characters::Previews
{
REGISTER_TYPE(PreviewCharacter);
}
