/*
 * Reads the stick in each update, turns it by the camera's heading and passes it to the motion
 * unit as a velocity in world space. While control is off it sends a request for zero, not no
 * request.
 */
#include "fighters/kernel/input/UnitPlayerDirectionalInput.h"

#include "engine/core/data/Fields.h"
#include "engine/render/Camera.h"
#include "fighters/kernel/KernelData.h"
#include "presentation/cameras/CameraManager.h"

namespace Ravix::Game::Entities::Characters::Kernel
{
void UnitPlayerDirectionalInput::Describe(Fields<UnitPlayerDirectionalInput>& i_Fields)
{
    i_Fields.Add("m_IsControllable", &UnitPlayerDirectionalInput::m_IsControllable)
        .Add("m_InputMove", &UnitPlayerDirectionalInput::m_InputMove);
}

// A missing character, kernel or unit gives null, so callers have to check.
UnitPlayerDirectionalInput* UnitPlayerDirectionalInput::Of(const TCharacter* i_Character)
{
    const ICharacterKernel* kernel = i_Character ? i_Character->GetKernel() : nullptr;
    return kernel ? kernel->RequestSystem<UnitPlayerDirectionalInput>() : nullptr;
}

Vector3 UnitPlayerDirectionalInput::getMoveDirection(const Vector2& i_Input)
{
    const Camera* camera = CameraManager::IsInstanceNull() ? nullptr : CameraManager::Instance()->MainCamera().Get();
    // Only the heading is used, so a camera that looks down does not tilt the move into the
    // ground. At a heading of 90, stick up (0, 1) becomes +X; without a camera it is +Z.
    const float heading = camera ? camera->GetTransform()->EulerAngles().y : 0.0f;
    return AngleAxis(heading, Up) * Vector3(i_Input.x, 0.0f, i_Input.y);
}

void UnitPlayerDirectionalInput::OnEnabled(TCharacter* i_Character)
{
    TUnit::OnEnabled(i_Character);
    if (m_InputMove)
        m_InputMove->OnEnabled();
}

void UnitPlayerDirectionalInput::OnDisabled()
{
    if (m_InputMove)
        m_InputMove->OnDisabled();
}

void UnitPlayerDirectionalInput::OnUpdate()
{
    // Zero has to be sent, because the motion type holds its last velocity until a request changes
    // it.
    m_InputDirection = m_IsControllable ? StickDirection() : Zero;
    // Priority 0 gives way to a request that was accepted at a higher one. A stick pushed halfway
    // at a Speed of 6 asks for 3.
    if (IUnitMotion* motion = MotionOf(Character()))
        motion->MoveToDirection(m_InputDirection * motion->GetMotionData().Speed, eSpace::World, 0);
}
}
