#pragma once

#include "engine/scene/Component.h"

namespace Vornix
{
/// For trying the consent flow by hand. It starts as a fresh install would: it erases the whole store.
class TestUserConsent : public Component
{
public:
    static void Describe(Fields<TestUserConsent>& i_Fields);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Handle<SceneObject> m_SettingsButton;
};
}
