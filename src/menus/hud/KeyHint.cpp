/*
 * Deactivates its own object on enabling if the system's name starts with "Android" or "iOS", in
 * exactly that spelling.
 */
#include "menus/hud/KeyHint.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Device.h"

namespace Ravix::Game::UIs
{
REGISTER_TYPE(KeyHint);

void KeyHint::OnEnabled()
{
    const std::string& system = Device::OperatingSystem();
    if (system.starts_with("Android") || system.starts_with("iOS"))
        GetSceneObject()->SetActive(false);
}
}
