#pragma once

#include "animation/TAnimatedCharacter.h"

namespace Ravix::Game::Entities
{
/// Something that has a place in the arena.
class IEntity
{
public:
    virtual Transform* MyTransform() const = 0;

protected:
    ~IEntity() = default;
};

class TEntity : public Animation::AnimationSystem::TAnimatedCharacter, public IEntity
{
};
}
