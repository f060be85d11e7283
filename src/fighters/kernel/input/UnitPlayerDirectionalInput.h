#pragma once

#include "fighters/kernel/TUnit.h"
#include "fighters/kernel/input/InputValues.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
/// Asks the motion unit, every frame, to go the way that the stick points.
class UnitPlayerDirectionalInput final : public TUnit
{
public:
    static void Describe(Fields<UnitPlayerDirectionalInput>& i_Fields);

    /// Null for a fighter that has none.
    static UnitPlayerDirectionalInput* Of(const TCharacter* i_Character);
    /// The stick's value along the ground, as the camera sees it: up is away from the camera.
    static Vector3 getMoveDirection(const Vector2& i_Input);

    void OnEnabled(TCharacter* i_Character) override;
    void OnDisabled() override;
    void OnUpdate() override;

    /// While it is not, the stick counts as released.
    bool IsControllable() const { return m_IsControllable; }
    void SetIsControllable(bool i_IsControllable) { m_IsControllable = i_IsControllable; }

    TInputValueVector2* InputMove() const { return m_InputMove.get(); }
    /// Where the stick points now, controllable or not.
    Vector3 StickDirection() const { return m_InputMove ? getMoveDirection(m_InputMove->Read()) : Zero; }
    /// What it asked for in this frame, as a share of full speed.
    const Vector3& InputDirection() const { return m_InputDirection; }

private:
    bool m_IsControllable = true;
    std::unique_ptr<TInputValueVector2> m_InputMove = std::make_unique<InputValueMouseMotionPrimary>();
    Vector3 m_InputDirection = Zero;
};
}
