#pragma once

#include "fighters/character/TCharacter.h"
#include "fighters/kernel/ICharacterKernel.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
/// A part of a kernel. It reaches the other units only through its fighter.
class TUnit : public Tracked, public IUnitCommon
{
public:
    TCharacter* Character() const { return m_Character; }
    Transform* MyTransform() const { return m_Character ? m_Character->MyTransform() : nullptr; }

    void OnStartup(TCharacter* i_Character) override { m_Character = i_Character; }
    void OnEnabled(TCharacter* i_Character) override { m_Character = i_Character; }
    void OnDisabled() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}

    /// On the fighter's own clock.
    float CurrentTime() const { return m_Character->GetTime().GetTime(); }
    float DeltaTime() const { return m_Character->GetTime().DeltaTime(); }

private:
    Handle<TCharacter> m_Character;
};
}
