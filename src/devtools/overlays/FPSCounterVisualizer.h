#pragma once

#include "engine/scene/Component.h"

class Button;

/// A developers' button that shows and hides the frame rate, while the settings of a debug build ask for it.
class FPSCounterVisualizer : public Component
{
public:
    static void Describe(Fields<FPSCounterVisualizer>& i_Fields);

    void OnCreated() override;
    void OnFrame() override;

    Handle<Button> ToggleButton;
    Handle<SceneObject> FPSObject;

private:
    void toggle();
};
