#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace RavixSDK
{
class BasicButton;
}

BOOST_DEFINE_ENUM_CLASS(eGameLoopDebugType, Complete, FailedWithRevive, Failed, PrevLevel, NextLevel, ResetLevel,
                        ResetGame, ToggleGDPR)

/// The developers' buttons that end, reset or step the level. They show only while the settings ask for them, in a
/// debug build, in the menus and in a fight.
class GameLoopDebugButtonManager : public Component
{
public:
    static void Describe(Fields<GameLoopDebugButtonManager>& i_Fields);

    void OnEnabled() override;
    void OnFrame() override;

    void OnButtonClick(eGameLoopDebugType i_Type);
    /// Unfolds or folds the row.
    void SetButtonState(bool i_Show) { m_ShowButtons = i_Show; }

private:
    void setUpButtons();

    Handle<RavixSDK::BasicButton> m_SwitchButtonState;
    Handle<RavixSDK::BasicButton> m_HideButton;
    Handle<SceneObject> m_ButtonsParent;
    bool m_ShowButtons = false;
};
