/*
 * Passes a fighter's startup and enabling on to the units of its kernel. Both calls record the
 * character before they tell the units, so a unit that is called already finds it set in the
 * kernel.
 */
#include "fighters/kernel/CharacterKernels.h"

#include "engine/core/data/Fields.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
REGISTER_TYPE(AIKernel);
REGISTER_TYPE(PlayerKernel);

void TCharacterKernel::Describe(Fields<TCharacterKernel>& i_Fields)
{
    i_Fields.Add("m_Motion", &TCharacterKernel::m_Motion)
        .Add("m_Driver", &TCharacterKernel::m_Driver)
        .Add("m_Face", &TCharacterKernel::m_Face)
        .Add("m_Anim", &TCharacterKernel::m_Anim);
}

void TCharacterKernel::OnStartup(TCharacter* i_Character)
{
    m_Character = i_Character;
    tellUnits(&IUnitCommon::OnStartup, i_Character);
}

void TCharacterKernel::EnableKernel(TCharacter* i_Character)
{
    m_Character = i_Character;
    tellUnits(&IUnitCommon::OnEnabled, i_Character);
}

void PlayerKernel::Describe(Fields<PlayerKernel>& i_Fields)
{
    // The base fields are described first, so a player kernel has the shared units as well as its
    // input.
    i_Fields.Base<TCharacterKernel>().Add("m_Input", &PlayerKernel::m_Input);
}
}
