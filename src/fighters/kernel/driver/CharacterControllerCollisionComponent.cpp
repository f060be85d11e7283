/*
 * Attaches a relay to the fighter's object and subscribes the callback to it. Each call adds
 * another relay, so one call per listener is enough.
 */
#include "fighters/kernel/driver/CharacterControllerCollisionComponent.h"

#include "engine/core/data/Fields.h"
#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
CharacterControllerCollisionComponent* CharacterControllerCollisionComponent::Register(
    const TCharacter& i_Character, Callback<const ControllerColliderHit&> i_Callback)
{
    auto* relay = i_Character.GetSceneObject()->AddComponent<CharacterControllerCollisionComponent>();
    relay->OnControllerColliderHit.Subscribe(std::move(i_Callback));
    return relay;
}
}
