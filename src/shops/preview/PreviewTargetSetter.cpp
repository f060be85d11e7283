/*
 * Gives its own transform to the Preview singleton as the camera's target; if there is no Preview
 * at that moment, nothing happens until the next enabling.
 */
#include "shops/preview/PreviewTargetSetter.h"

#include "engine/core/data/Fields.h"
#include "shops/preview/Preview.h"

namespace Ravix::Game::Helpers
{
REGISTER_TYPE(PreviewTargetSetter);

void PreviewTargetSetter::OnEnabled()
{
    if (auto* preview = Entities::Characters::Previews::Preview::Instance())
        preview->SetTarget(GetTransform());
}
}
