/*
 * Declares a star that keeps its index and lit state but leaves it to its owner to decide which
 * stars light up.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace RavixSDK
{
class BasicButton;

/// One star of the rate-us prompt.
class RateUsStar : public Component
{
public:
    static void Describe(Fields<RateUsStar>& i_Fields);

    /// Takes its place in the row, unlit.
    void Initialize(int i_Index);
    void Activate() { setLit(true); }
    void Deactivate() { setLit(false); }
    int Index() const { return m_Index; }
    bool IsActive() const { return m_IsActive; }

    void OnEnabled() override;

    // Carries Index(). A press changes nothing on the star itself; the listener calls Activate or
    // Deactivate.
    Event<int> OnSelected;

private:
    void setLit(bool i_IsLit);

    Handle<BasicButton> m_Button;
    Handle<SceneObject> m_Active;
    Handle<SceneObject> m_InActive;
    int m_Index = 0;
    bool m_IsActive = false;
};
}
