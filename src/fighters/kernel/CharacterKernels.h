/*
 * Groups a fighter's units into one kernel and passes each per-frame hook to them in a fixed
 * order. Systems() builds that order from the owned units, and tellUnits() walks it. The driver
 * reads what the motion unit wants, and the animation unit reads the velocity that results, so the
 * order carries data within a frame. The player's kernel differs only in supplying an input unit.
 */
#pragma once

#include "fighters/kernel/UnitAnim.h"
#include "fighters/kernel/driver/UnitCharacterControllerDriver.h"
#include "fighters/kernel/facing/UnitFacing.h"
#include "fighters/kernel/input/UnitPlayerDirectionalInput.h"
#include "fighters/kernel/motion/UnitMotion.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
/// Owns the units that every fighter has, and hands each hook on to them. A template may leave a unit out with null.
class TCharacterKernel : public Component, public ICharacterKernel
{
public:
    static void Describe(Fields<TCharacterKernel>& i_Fields);

    TCharacter* Character() const { return m_Character; }

    virtual IUnitCommon* Input() const { return nullptr; }
    IUnitMotion* Motion() const override { return m_Motion.get(); }
    IUnitDriver* Driver() const override { return m_Driver.get(); }
    IUnitFacing* Face() const override { return m_Face.get(); }
    IUnitAnim* Anim() const override { return m_Anim.get(); }

    void OnStartup(TCharacter* i_Character) override;
    void EnableKernel(TCharacter* i_Character) override;
    void DisableKernel() override { tellUnits(&IUnitCommon::OnDisabled); }
    void OnUpdate() override { tellUnits(&IUnitCommon::OnUpdate); }
    void OnFixedUpdate() override { tellUnits(&IUnitCommon::OnFixedUpdate); }
    void OnLateUpdate() override { tellUnits(&IUnitCommon::OnLateUpdate); }

protected:
    // Goes through the virtual Input(), so a kernel that overrides it gets its unit run first
    // without touching this list. The pointers are only borrowed; the kernel keeps ownership.
    Units Systems() const override { return {Input(), m_Motion.get(), m_Driver.get(), m_Face.get(), m_Anim.get()}; }

private:
    // Values is deduced from the hook and from the arguments, so both must agree exactly in type.
    template <class... Values>
    void tellUnits(void (IUnitCommon::*i_Hook)(Values...), Values... i_Values)
    {
        // Units left out are null entries and are skipped; the others keep their relative order.
        for (IUnitCommon* unit : Systems())
            if (unit)
                (unit->*i_Hook)(i_Values...);
    }

    Handle<TCharacter> m_Character;
    std::unique_ptr<UnitMotionController> m_Motion = std::make_unique<UnitMotionController>();
    std::unique_ptr<UnitCharacterControllerDriver> m_Driver = std::make_unique<UnitCharacterControllerDriver>();
    std::unique_ptr<UnitFacingPivot> m_Face = std::make_unique<UnitFacingPivot>();
    std::unique_ptr<UnitAnimBasic> m_Anim = std::make_unique<UnitAnimBasic>();
};

/// Its pilot asks the motion unit directly.
class AIKernel final : public TCharacterKernel
{
};

/// Steered by the stick.
class PlayerKernel final : public TCharacterKernel
{
public:
    static void Describe(Fields<PlayerKernel>& i_Fields);

    IUnitCommon* Input() const override { return m_Input.get(); }

private:
    std::unique_ptr<UnitPlayerDirectionalInput> m_Input = std::make_unique<UnitPlayerDirectionalInput>();
};
}
