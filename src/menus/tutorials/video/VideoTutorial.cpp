/*
 * Opens the video screen when a gameplay transition has finished showing, for as long as the video
 * tutorial's flag is set.
 */
#include "menus/tutorials/video/VideoTutorial.h"

#include "engine/core/data/Fields.h"
#include "framework/screens/MenuManagerBase.h"
#include "menus/tutorials/TutorialManager.h"

namespace Ravix::Game::Tutorials
{
REGISTER_TYPE(VideoTutorial);

void VideoTutorial::OnLevelStart()
{
    // The flag falls at level start, not when the screen opens.
    TutorialManager::Instance()->SetIsVideoTutorialActive(false);
}

void VideoTutorial::OnTransitionShowComplete(Managers::eTransitionType i_Type)
{
    if (i_Type == Managers::eTransitionType::Gameplay && TutorialManager::Instance()->IsVideoTutorialActive())
        MenuManagerBase::Instance()->OpenMenuScreen("Screen_VideoTutorial");
}
}
