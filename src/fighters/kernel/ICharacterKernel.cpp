/*
 * Finds a unit through the fighter's kernel, checking fighter and kernel for null first, so that
 * callers need to test only the result.
 */
#include "fighters/kernel/ICharacterKernel.h"

#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
IUnitMotion* MotionOf(const TCharacter* i_Character)
{
    return i_Character && i_Character->GetKernel() ? i_Character->GetKernel()->Motion() : nullptr;
}

IUnitDriver* DriverOf(const TCharacter* i_Character)
{
    return i_Character && i_Character->GetKernel() ? i_Character->GetKernel()->Driver() : nullptr;
}
}
