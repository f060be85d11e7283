#pragma once

#include "engine/core/Event.h"
#include "engine/physics/CharacterController.h"
#include "fighters/character/CharacterTypes.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
/// Relays a controller's hits, as far as it is told of them, to listeners that are not components.
class CharacterControllerCollisionComponent : public Component
{
public:
    /// Adds one to the fighter's object.
    static CharacterControllerCollisionComponent* Register(const TCharacter& i_Character,
                                                           Callback<const ControllerColliderHit&> i_Callback);

    void OnDestroying() override { OnControllerColliderHit.Clear(); }
    virtual void onControllerColliderHit(const ControllerColliderHit& i_Hit) { OnControllerColliderHit.Raise(i_Hit); }

    Event<const ControllerColliderHit&> OnControllerColliderHit;
};
}
