/*
 * Describes the menu settings: screen fades, the timing of the revive offer and its refusal
 * button, and button scaling. The game's own section adds the play-input parameters to these.
 */
#include "framework/settings/MenuVariablesEditor.h"

#include "engine/core/data/Fields.h"

namespace RavixSDK
{
void MenuVariablesEditorBase::Describe(Fields<MenuVariablesEditorBase>& i_Fields)
{
    using Self = MenuVariablesEditorBase;
    i_Fields.Add("UseScreenSettings", &Self::UseScreenSettings)
        .Add("OpenLevelFailedScreenAfterReviveScreen", &Self::OpenLevelFailedScreenAfterReviveScreen)
        .Add("TimeToAllowRevive", &Self::TimeToAllowRevive)
        .Add("ScreenFadeInDuration", &Self::ScreenFadeInDuration)
        .Add("ScreenFadeOutDuration", &Self::ScreenFadeOutDuration)
        .Add("TimeToShowNoThanks", &Self::TimeToShowNoThanks)
        .Add("ShowNoThanksDuration", &Self::ShowNoThanksDuration)
        .Add("ShowNoThanksEase", &Self::ShowNoThanksEase)
        .Add("ButtonScaleParameters", &Self::ButtonScaleParameters);
}

void MenuVariablesEditor::Describe(Fields<MenuVariablesEditor>& i_Fields)
{
    // The base's fields have to be pulled in explicitly. Without the Base call, only
    // PlayInputParameters would be described for this type.
    i_Fields.Base<MenuVariablesEditorBase>().Add("PlayInputParameters", &MenuVariablesEditor::PlayInputParameters);
}
}
