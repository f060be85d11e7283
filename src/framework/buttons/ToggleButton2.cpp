/*
 * Flips a flag on each click of a child button, then shows it by the toggle image and reports it
 * to the listeners. Clicks, enabling and `Set` all end in `SetState`, so a subclass that overrides
 * it sees each of them.
 */
#include "framework/buttons/ToggleButton2.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/buttons/BasicButton.h"
#include "framework/buttons/ImageToggle.h"
#include "framework/extensions/RavixExtendedMethods.h"

using namespace RavixSDK;

REGISTER_TYPE(ToggleButton2);

void ToggleButton2::Describe(Fields<ToggleButton2>& i_Fields)
{
    i_Fields.Add("m_Button", &ToggleButton2::m_Button)
        .Add("m_Title", &ToggleButton2::m_Title)
        .Add("m_ToggleImage", &ToggleButton2::m_ToggleImage)
        .Add("m_IsOn", &ToggleButton2::m_IsOn);
}

void ToggleButton2::SetRefs()
{
    m_Button = GetComponentInChildren<BasicButton>(true);
    m_Title = FindDeepChild<Text>(GetTransform(), "Title");
    m_ToggleImage = GetComponentInChildren<ImageToggle>(true);
}

void ToggleButton2::OnEnabled()
{
    // The button drops its click when it is disabled, so it is installed at each enabling. The
    // callback reads `m_IsOn` when clicked, not now.
    if (m_Button)
        m_Button->Setup({this, [this] { SetState(!m_IsOn); }});
    SetState(m_IsOn);
}

void ToggleButton2::Set(std::string_view i_Title, bool i_State, Callback<bool> i_Callback)
{
    if (m_Title)
        m_Title->SetText(i_Title);
    SetState(i_State);
    OnToggle.Clear();
    OnToggle.Subscribe(std::move(i_Callback));
}

void ToggleButton2::SetState(bool i_SetTrue)
{
    if (m_ToggleImage)
        m_ToggleImage->Set(i_SetTrue);
    m_IsOn = i_SetTrue;
    OnToggle.Raise(i_SetTrue);
}
