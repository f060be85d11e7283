/*
 * Registers five empty types, so that content can refer to them by name.
 */
#include "framework/helpers/MarkerTypes.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Helpers
{
REGISTER_TYPE(CardIconPreviewData);
REGISTER_TYPE(ItemPreviewData);
REGISTER_TYPE(AnimationCollection);
REGISTER_TYPE(CardCreator);
REGISTER_TYPE(CardStrikeCollection);
}
