#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Text;

namespace RavixSDK
{
class BasicButton;
class ImageToggle;
}

/// An on/off switch with a title.
class ToggleButton2 : public Component
{
public:
    static void Describe(Fields<ToggleButton2>& i_Fields);

    /// Also raised with the current state whenever the switch is enabled.
    Event<bool> OnToggle;

    /// The state goes to the listeners so far; then the callback becomes the only one.
    virtual void Set(std::string_view i_Title, bool i_State, Callback<bool> i_Callback);

    void OnEnabled() override;
    void SetRefs() override;

protected:
    virtual void SetState(bool i_SetTrue);

private:
    Handle<RavixSDK::BasicButton> m_Button;
    Handle<Text> m_Title;
    Handle<RavixSDK::ImageToggle> m_ToggleImage;
    bool m_IsOn = false;
};
