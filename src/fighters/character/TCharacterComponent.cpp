/*
 * Both hooks store the fighter that Character() returns, so an override should call the base
 * version.
 */
#include "fighters/character/TCharacterComponent.h"

#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Characters
{
void TCharacterComponent::OnStartUp(TCharacter* i_Character)
{
    m_Character = i_Character;
}

void TCharacterComponent::OnActivate(TCharacter* i_Character)
{
    m_Character = i_Character;
}
}
