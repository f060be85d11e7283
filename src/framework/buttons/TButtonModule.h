#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/ColorBlock.h"
#include "framework/buttons/eButtonState.h"

class Material;

namespace RavixSDK
{
/// Colours one graphic of a button by the button's state.
class TButtonModule : public Component
{
public:
    static void Describe(Fields<TButtonModule>& i_Fields);

    virtual void SetData(Handle<Material> /*i_Material*/, const ColorBlock& i_ColorBlock)
    {
        m_ColorStates = i_ColorBlock;
    }

    /// `Disabled` tints the recorded colours with the disabled colour; `Normal` restores them.
    void SetState(eButtonState i_State);
    /// Records the colours that the graphic shows now.
    virtual void ResetModule() = 0;

protected:
    /// Shows the recorded colours times the tint.
    virtual void ShowTinted(const Color& i_Tint) = 0;

private:
    eButtonState m_CurrentState = eButtonState::Normal;
    ColorBlock m_ColorStates;
};
}
