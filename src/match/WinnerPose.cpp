#include "match/WinnerPose.h"

#include "engine/core/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Activation.h"
#include "fighters/character/TCharacter.h"
#include "fighters/kernel/ICharacterKernel.h"
#include "framework/events/EventManager.h"

namespace Ravix::Game::Helpers
{
using Managers::EventManager;

REGISTER_TYPE(WinnerPose);

void WinnerPose::Describe(Fields<WinnerPose>& i_Fields)
{
    i_Fields.Add("m_Aids", &WinnerPose::m_Aids);
}

void WinnerPose::OnEnabled()
{
    EventManager::OnPreGameEnd::Register(this, &WinnerPose::onPreGameEnd);
}

void WinnerPose::OnDisabled()
{
    EventManager::OnPreGameEnd::UnRegister(this, &WinnerPose::onPreGameEnd);
}

void WinnerPose::onPreGameEnd()
{
    constexpr int NewLayer = -1;
    const auto* fighter = GetComponent<Characters::TCharacter>();
    const Camera* camera = Camera::Main();
    if (!camera || !fighter || fighter->IsDead() || !fighter->GetKernel())
        return;

    for (SceneObject* aid : m_Aids)
        SetActive(aid, false);
    if (auto* facing = fighter->GetKernel()->Face())
        facing->SetLayerDirection(NewLayer, -Flattened(camera->GetTransform()->Forward()), false);
}
}
