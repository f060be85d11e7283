#pragma once

#include "engine/core/Enum.h"
#include "framework/screens/TMenuScreen.h"

class VideoClip;
class VideoPlayer;

namespace RavixSDK
{
class BasicButton;
}

namespace Ravix::Game::Tutorials
{
BOOST_DEFINE_ENUM_CLASS(eTutorialStep, Movement, Fight, Roll, Super, TakeDown)
}

/// Walks through the controls with one video each. Closing it starts the fight.
class Screen_VideoTutorial : public RavixSDK::TMenuScreen
{
public:
    using eTutorialStep = Ravix::Game::Tutorials::eTutorialStep;

    struct VideoStepData
    {
        static void Describe(Fields<VideoStepData>& i_Fields);

        void Show() const;
        void Hide() const;

        eTutorialStep Step = eTutorialStep::Movement;
        Handle<VideoClip> Video;
        Handle<SceneObject> Text;
    };

    static void Describe(Fields<Screen_VideoTutorial>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override { releaseTexture(); }
    void OnValidate() override;

private:
    /// The authored step that comes first from `m_CurrentStep` on, if any.
    const VideoStepData* nextStep() const;
    void setVideo();
    void updateButtons();
    void onNext() { setVideo(); }
    void onClose();
    void releaseTexture();

    Handle<RavixSDK::BasicButton> m_Next;
    Handle<RavixSDK::BasicButton> m_Close;
    Handle<VideoPlayer> m_Video;
    std::vector<VideoStepData> m_StepData;
    eTutorialStep m_CurrentStep = eTutorialStep::Movement; ///< The one to show next.
};
