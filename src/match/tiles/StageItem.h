#pragma once

#include "engine/scene/Component.h"

namespace RavixSDK
{
class BasicButton;
class RVButton;
}

namespace Ravix::Game::Levels::Stages
{
class StageData;
class TStageItemModule;

/// A tile of the stage list. A tap starts a match there or, while the stage is locked, tries to unlock it.
class StageItem : public Component
{
public:
    static void Describe(Fields<StageItem>& i_Fields);

    void Initialize(StageData& i_Stage);
    void Show() { GetSceneObject()->SetActive(true); }
    void Hide() { GetSceneObject()->SetActive(false); }

    void OnEnabled() override;
    void SetRefs() override;

private:
    void updateModules();
    void updateNotification();
    void onClick();
    void play();
    void tryUnlock();
    void onVideoWatched(StageData& io_Stage);

    Handle<SceneObject> m_Notification;
    Handle<RavixSDK::BasicButton> m_Button;
    Handle<RavixSDK::RVButton> m_RVButton; ///< Interactable while a video can be shown.
    std::vector<Handle<TStageItemModule>> m_Modules;
    StageData* m_StageData = nullptr;
};
}
