/*
 * Ties a button to the object it shows and hides. OnCreated subscribes toggle to the click, and
 * OnFrame follows the setting from then on.
 */
#include "devtools/overlays/FPSCounterVisualizer.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/controls/Button.h"
#include "framework/settings/GameConfig.h"

REGISTER_TYPE(FPSCounterVisualizer);

void FPSCounterVisualizer::Describe(Fields<FPSCounterVisualizer>& i_Fields)
{
    i_Fields.Add("ToggleButton", &FPSCounterVisualizer::ToggleButton)
        .Add("FPSObject", &FPSCounterVisualizer::FPSObject);
}

void FPSCounterVisualizer::OnCreated()
{
    if (ToggleButton)
        ToggleButton->OnClick.Subscribe(this, &FPSCounterVisualizer::toggle);
}

void FPSCounterVisualizer::OnFrame()
{
    const bool isOffered = RavixSDK::GameConfig::Instance()->Debug.ShowFPSCounter();
    if (ToggleButton)
        ToggleButton->GetSceneObject()->SetActive(isOffered);
    // Only hiding is forced here. When the setting comes back, the button returns but the counter
    // stays hidden until toggle shows it.
    if (FPSObject && !isOffered)
        FPSObject->SetActive(false);
}

void FPSCounterVisualizer::toggle()
{
    if (FPSObject)
        FPSObject->SetActive(!FPSObject->IsActiveSelf());
}
