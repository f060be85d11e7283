#pragma once

#include "fighters/character/TCharacterComponent.h"

namespace Ravix::Game::Characters
{
/// Keeps a marker on the floor under the fighter's primary target, for as long as the fighter can fight.
class CharacterTargetSelector : public TCharacterComponent
{
public:
    static void Describe(Fields<CharacterTargetSelector>& i_Fields);

    void OnActivate(TCharacter* i_Character) override;
    void OnUpdate() override;
    void OnDeactivate() override { destroyMarker(); }
    void OnStunned() override { destroyMarker(); }
    void OnKilled() override { destroyMarker(); }

private:
    void destroyMarker();

    Handle<SceneObject> m_SelectorTemplate;
    Handle<SceneObject> m_Selector; ///< A root of the scene.
};
}
