#pragma once

#include "engine/scene/Component.h"
#include "fighters/character/CharacterTypes.h"

namespace Ravix::Game::Characters
{
/// Holds a fighter's visible model, which it makes in the build's skin.
class CharacterModel : public Component
{
public:
    void BuildModel(const TBuildData& i_BuildData, TCharacter* i_Character);

    /// Null until the model is built.
    AnimationController* GetAnimationController() const { return m_AnimationController; }

private:
    Handle<AnimationController> m_AnimationController;
};
}
