#pragma once

#include "engine/scene/Component.h"

class TextField;

namespace Ravix::Game::UIs
{
/// Keeps the player's name, of ASCII letters and digits, as it is typed into a field.
class PlayerProfileController : public Component
{
public:
    static void Describe(Fields<PlayerProfileController>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void load();
    void onTextFieldChanged(const std::string& i_Text);

    Handle<TextField> m_NameField;
};
}
