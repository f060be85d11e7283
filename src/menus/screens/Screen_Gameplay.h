#pragma once

#include "framework/screens/TMenuScreen.h"

/// The controls and meters of a fight. It goes as soon as the fight is decided.
class Screen_Gameplay : public RavixSDK::TMenuScreen
{
public:
    static void Describe(Fields<Screen_Gameplay>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onComplete() { Close(); }

    Handle<SceneObject> m_ResetButton; ///< Hidden at each opening; a `ResetButton` may then show it.
    Handle<SceneObject> m_InputButtons;
};
