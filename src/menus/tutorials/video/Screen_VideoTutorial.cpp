/*
 * Plays the tutorial's steps one after another, each with its own clip and text, and starts the
 * game when the player closes the screen. Enabling shows the first step, and each press of Next
 * shows the following one. `m_CurrentStep` carries the progress: it holds the lowest step still
 * allowed, not the one on screen. Once nothing is left to show, Close takes the place of Next.
 */
#include "menus/tutorials/video/Screen_VideoTutorial.h"

#include "engine/core/Log.h"
#include "engine/core/data/Fields.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/Activation.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "framework/buttons/BasicButton.h"
#include "framework/loop/GameManager.h"

REGISTER_TYPE(Screen_VideoTutorial);

void Screen_VideoTutorial::VideoStepData::Describe(Fields<VideoStepData>& i_Fields)
{
    i_Fields.Add("Step", &VideoStepData::Step).Add("Video", &VideoStepData::Video).Add("Text", &VideoStepData::Text);
}

void Screen_VideoTutorial::VideoStepData::Show() const
{
    SetActive(Text, true);
}

void Screen_VideoTutorial::VideoStepData::Hide() const
{
    SetActive(Text, false);
}

void Screen_VideoTutorial::Describe(Fields<Screen_VideoTutorial>& i_Fields)
{
    i_Fields.Base<TMenuScreen>()
        .Add("m_Next", &Screen_VideoTutorial::m_Next)
        .Add("m_Close", &Screen_VideoTutorial::m_Close)
        .Add("m_Video", &Screen_VideoTutorial::m_Video)
        .Add("m_StepData", &Screen_VideoTutorial::m_StepData);
}

void Screen_VideoTutorial::OnEnabled()
{
    releaseTexture();
    m_CurrentStep = eTutorialStep::Movement;
    SetActive(m_Close, false);
    SetActive(m_Next, true);
    if (m_Next)
        m_Next->Setup({this, &Screen_VideoTutorial::onNext});
    setVideo();
}

const Screen_VideoTutorial::VideoStepData* Screen_VideoTutorial::nextStep() const
{
    const VideoStepData* next = nullptr;
    // Picks the lowest step not below `m_CurrentStep`, so the list needs no order and may have
    // gaps. With Movement (0) and Roll (2) listed, showing Movement sets the current step to 1,
    // and Roll comes next. Of two entries with the same step, the first in the list wins and the
    // other is passed over.
    for (const VideoStepData& data : m_StepData)
        if (data.Step >= m_CurrentStep && (!next || data.Step < next->Step))
            next = &data;
    return next;
}

void Screen_VideoTutorial::OnValidate()
{
    for (const VideoStepData& data : m_StepData)
        if (!data.Video)
            Log::Error("The tutorial's step {} has no video", EnumName(data.Step));
}

void Screen_VideoTutorial::setVideo()
{
    // All texts are hidden first, so that only the chosen step's text can be seen.
    for (const VideoStepData& data : m_StepData)
        data.Hide();
    if (const VideoStepData* data = nextStep())
    {
        data->Show();
        if (m_Video)
        {
            m_Video->SetClip(data->Video);
            m_Video->Play();
        }
        // After TakeDown (4) this gives 5, which names no step; `nextStep` then finds nothing, and
        // that ends the sequence.
        m_CurrentStep = eTutorialStep(int(data->Step) + 1);
    }
    updateButtons();
}

void Screen_VideoTutorial::updateButtons()
{
    // This runs after `m_CurrentStep` has moved on, so Close already appears while the last video
    // is showing. An empty list leads straight to Close.
    if (nextStep())
        return;
    SetActive(m_Next, false);
    SetActive(m_Close, true);
    if (m_Close)
        m_Close->Setup({this, &Screen_VideoTutorial::onClose});
}

void Screen_VideoTutorial::onClose()
{
    m_Close->ResetButton();
    Close();
    RavixSDK::GameManager::Instance()->StartGame();
}

void Screen_VideoTutorial::releaseTexture()
{
    if (m_Video && m_Video->TargetTexture())
        m_Video->TargetTexture()->Release();
}
