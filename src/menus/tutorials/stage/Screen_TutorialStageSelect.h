#pragma once

#include "framework/screens/TMenuScreen.h"
#include "menus/tutorials/TargetWatch.h"

namespace Ravix::Game::Levels::Stages
{
class StageData;
}

/// Dims all but the first stage tile. It gives way when that tile isn't there, or can't be played for want of a
/// connection.
class Screen_TutorialStageSelect : public RavixSDK::TMenuScreen
{
public:
    static void Describe(Fields<Screen_TutorialStageSelect>& i_Fields);

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void setupTarget();
    void onStageSelect(Ravix::Game::Levels::Stages::StageData*) { Close(); }
    void onNoConnection() { Close(); }

    Handle<HighlightMask> m_Unmask;
    Ravix::Game::Tutorials::TargetWatch m_Watch;
};
