/*
 * Stages a character while the fight card shop is open. Opening shows the root and starts a
 * routine that creates, builds and loads the character over several frames; closing removes the
 * character and hides the root. Each reset raised by PreviewLogic moves the environment back to
 * where the character stands.
 */
#include "shops/preview/Preview.h"

#include "engine/render/Camera.h"
#include "engine/scene/Activation.h"
#include "fighters/character/BuildData.h"
#include "loadout/managers/FightCardShopManager.h"
#include "presentation/cameras/CameraFollow.h"
#include "shops/preview/PreviewCharacter.h"
#include "shops/preview/PreviewLogic.h"

namespace Ravix::Game::Entities::Characters::Previews
{
using Shops::FightCards::FightCardShopManager;

REGISTER_TYPE(Preview);

void Preview::Describe(Fields<Preview>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Add("m_Root", &Preview::m_Root)
        .Add("m_CameraFollow", &Preview::m_CameraFollow)
        .Add("m_Environment", &Preview::m_Environment)
        .Add("m_Parent", &Preview::m_Parent)
        .Add("m_Template", &Preview::m_Template)
        .Add("m_Brain", &Preview::m_Brain)
        .Add("m_CameraTarget", &Preview::m_CameraTarget);
}

void Preview::OnEnabled()
{
    FightCardShopManager::OnShopOpen.Subscribe(this, &Preview::onShopOpened);
    FightCardShopManager::OnShopClose.Subscribe(this, &Preview::onShopClosed);
    PreviewLogic::OnReset.Subscribe(this, &Preview::centreEnvironment);
    // Begins in the closed state, so the root stays hidden until the shop opens.
    onShopClosed();
}

void Preview::OnDisabled()
{
    FightCardShopManager::OnShopOpen.UnsubscribeAll(this);
    FightCardShopManager::OnShopClose.UnsubscribeAll(this);
    PreviewLogic::OnReset.UnsubscribeAll(this);
}

void Preview::SetTarget(Transform* i_Target)
{
    if (m_CameraFollow)
        m_CameraFollow->SetTarget(i_Target);
}

void Preview::onShopOpened()
{
    SetActive(m_Root, true);
    // Undoes the moves that centreEnvironment made during the last visit.
    if (m_Environment)
        m_Environment->SetLocalPosition(Zero);
    // If the shop opens twice without closing, the first character has to go, or two would stand
    // on the stage.
    removeCharacter();
    m_SpawnRoutine = StartRoutine(spawn());
}

void Preview::onShopClosed()
{
    removeCharacter();
    SetActive(m_Root, false);
}

void Preview::centreEnvironment()
{
    // The reset event is static and can arrive while there is no character here.
    if (m_Environment && m_ActiveCharacter)
        m_Environment->SetPosition(Flattened(m_ActiveCharacter->GetTransform()->Position()));
}

void Preview::removeCharacter()
{
    // The routine is stopped first. Left running, it could go on to build or load the character of
    // the next opening.
    m_SpawnRoutine.Stop();
    if (m_ActiveCharacter)
        Destroy(m_ActiveCharacter->GetSceneObject());
    m_ActiveCharacter = nullptr;
}

Routine Preview::spawn()
{
    if (!m_Parent)
        co_return;
    m_ActiveCharacter = Instantiate(m_Template, m_Parent->Position(), m_Parent->Rotation(), m_Parent.Get());
    // Build waits one frame after the character is created, and Load two more: created in frame
    // 10, it is built in 11 and loaded in 13. The character is tested again after the waits
    // because it may be gone by then.
    co_await NextFrame();
    if (m_ActiveCharacter)
        m_ActiveCharacter->Build(std::make_shared<PreviewBuildData>());
    co_await NextFrame();
    co_await NextFrame();
    if (m_ActiveCharacter)
        m_ActiveCharacter->Load();
}
}
