#pragma once

#include "menus/tutorials/TargetWatch.h"
#include "menus/tutorials/TutorialManager.h"

class RectTransform;

namespace Ravix::Game::Tutorials
{
/// One step of a shop's tutorial: an object that carries a hint, and a mask with a hole over what to press or watch.
class ShopTutorialStep : public Component
{
public:
    static void Describe(Fields<ShopTutorialStep>& i_Fields);

    virtual int Number() const = 0;

    void Show() { GetSceneObject()->SetActive(true); }
    void Hide() { GetSceneObject()->SetActive(false); }
    /// Its target has been missing for so long that the player can't go on.
    bool IsStuck() const { return m_IsStuck; }

    void OnEnabled() override;
    void OnFrame() override { m_IsStuck = m_Watch.IsLost(m_Unmask); }
    void OnDisabled() override;

protected:
    /// Calls that it makes for later are cancelled when the step is hidden.
    virtual void onActivate() {}
    virtual void onDeactivate() {}

    void setMaskTarget(RectTransform* i_Target);
    /// Shows the target for some unscaled seconds, then raises the event, which must be a static one.
    void watch(RectTransform* i_Target, float i_Seconds, const Event<>& i_OnWatched);

private:
    Handle<HighlightMask> m_Unmask;
    TargetWatch m_Watch;
    bool m_IsStuck = false;
};

/// The step `Value` of the tutorial `Owner`, which holds its target.
template <class Owner, auto Value>
class TShopTutorialStep : public ShopTutorialStep
{
public:
    static constexpr auto Step = Value;

    int Number() const final { return int(Step); }

    /// The step stays dormant in a scene without its tutorial.
    void OnEnabled() final
    {
        if (!m_Tutorial)
            m_Tutorial = TutorialManager::Instance()->RequestComponent<Owner>();
        if (m_Tutorial)
            ShopTutorialStep::OnEnabled();
    }

protected:
    Owner& Tutorial() const { return *m_Tutorial; }

private:
    Handle<Owner> m_Tutorial;
};
}
