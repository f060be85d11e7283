/*
 * Forwards presses on the input button to `InputManager`, fades the HUD's canvas group and keeps
 * the level caption. `SetRefs` finds the button, caption and group among the children, and
 * `OnEnabled` subscribes to the button's events. A game reset and the first frame both renew the
 * caption's level number and hide it.
 */
#include "framework/input/HUDManager.h"

#include "engine/core/data/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/buttons/BasicButton.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/input/InputManager.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/settings/GameConfig.h"
#include "framework/storage/StorageManager.h"

namespace RavixSDK
{
REGISTER_TYPE(HUDManager);

void HUDManager::Describe(Fields<HUDManager>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Add("m_InputButton", &HUDManager::m_InputButton)
        .Add("m_LevelID", &HUDManager::m_LevelID)
        .Add("m_TopCoins", &HUDManager::m_TopCoins)
        .Add("m_SettingsButtons", &HUDManager::m_SettingsButtons)
        .Add("m_CanvasGroup", &HUDManager::m_CanvasGroup);
}

void HUDManager::SetRefs()
{
    // Looked up by object name, so renaming these children in the scene breaks the link.
    m_InputButton = FindDeepChild<BasicButton>(GetTransform(), "Input");
    m_LevelID = FindDeepChild<Text>(GetTransform(), "LEVEL ID");
    m_CanvasGroup = GetComponentInChildren<CanvasGroup>(true);
}

void HUDManager::OnEnabled()
{
    GameManagerBase::OnGameReset.Subscribe(this, &HUDManager::resetCaption);
    if (m_InputButton)
    {
        m_InputButton->OnDownEvent.Subscribe(this, &HUDManager::InputDown);
        m_InputButton->OnUpEvent.Subscribe(this, &HUDManager::InputUp);
    }
}

// Mirrors `OnEnabled`; the button must be the same one in both, or the handlers stay on the old
// one.
void HUDManager::OnDisabled()
{
    GameManagerBase::OnGameReset.Unsubscribe(this, &HUDManager::resetCaption);
    if (m_InputButton)
    {
        m_InputButton->OnDownEvent.Unsubscribe(this, &HUDManager::InputDown);
        m_InputButton->OnUpEvent.Unsubscribe(this, &HUDManager::InputUp);
    }
}

void HUDManager::OnFirstFrame()
{
    resetCaption();
}

void HUDManager::InputDown(const PointerEvent& i_Event)
{
    // The pointer's id goes along so that the release can be matched with the finger that pressed.
    InputManager::Instance()->InputDown(i_Event.PointerId);
}

void HUDManager::InputUp(const PointerEvent& i_Event)
{
    InputManager::Instance()->InputUp(i_Event.PointerId);
}

void HUDManager::fade(float i_Alpha, bool i_Animate)
{
    Tweens::Fade(m_CanvasGroup, i_Alpha, i_Animate ? GameConfig::Instance()->Menus.ScreenFadeInDuration : 0.0f);
}

void HUDManager::resetCaption()
{
    UpdateLevelText();
    SetLevelTextVisibility(false);
}

void HUDManager::UpdateLevelText()
{
    if (m_LevelID)
        m_LevelID->SetText(fmt::format("LEVEL {}", StorageManager::Instance()->CurrentLevel()));
}

void HUDManager::SetLevelTextVisibility(bool i_IsVisible)
{
    if (m_LevelID)
        m_LevelID->GetSceneObject()->SetActive(i_IsVisible);
}
}
