/*
 * Holds the menu settings and their defaults, split into a general base and the game's addition.
 * Nested parameter groups keep their own defaults and come from the headers of the controls they
 * tune.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "framework/buttons/ButtonScaleComponent.h"
#include "framework/settings/PlayInputParameters.h"

namespace RavixSDK
{
/// Times are seconds.
struct MenuVariablesEditorBase
{
    static void Describe(Fields<MenuVariablesEditorBase>& i_Fields);

    bool UseScreenSettings = false;
    bool OpenLevelFailedScreenAfterReviveScreen = false;
    float TimeToAllowRevive = 10.0f;
    float ScreenFadeInDuration = 0.25f;
    float ScreenFadeOutDuration = 0.15f;
    float TimeToShowNoThanks = 2.0f;
    float ShowNoThanksDuration = 1.0f;
    // Shapes the fade whose length is ShowNoThanksDuration.
    eEase ShowNoThanksEase = eEase::InOutQuad;
    ButtonScaleComponent::Parameters ButtonScaleParameters;
};

struct MenuVariablesEditor : MenuVariablesEditorBase
{
    static void Describe(Fields<MenuVariablesEditor>& i_Fields);

    Ravix::Game::UIs::TPlayInputParameters PlayInputParameters;
};
}
