#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

class Material;
class Sprite;

/// A member's name is also the stored key of its amount.
BOOST_DEFINE_ENUM_CLASS(eCollectableType, Coin)

/// The starting amount and the look of one kind of collectable.
struct CollectableData
{
    static void Describe(Fields<CollectableData>& i_Fields);

    /// The player's amount of `Type`.
    int CurrentValue() const;

    int InitialValue = 0;
    Handle<Sprite> CollectableSprite;
    Handle<Material> ParticleMaterial;
    Vector3 ParticleSize = Zero;
    eCollectableType Type = eCollectableType::Coin;
};
