/*
 * Remembers the fighter at start-up and again on activation, so either call is enough.
 */
#include "fighters/pilots/TLogic.h"

#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Characters
{
void TLogic::OnStartUp(TCharacter* i_Character)
{
    m_Character = i_Character;
}

void TLogic::OnActivate(TCharacter* i_Character)
{
    m_Character = i_Character;
}
}
