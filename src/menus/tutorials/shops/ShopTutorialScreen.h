#pragma once

#include "engine/core/Event.h"
#include "framework/screens/TMenuScreen.h"

namespace Ravix::Game::Tutorials
{
class ShopTutorial;
class ShopTutorialStep;

/// Shows one step of a shop's tutorial at a time, as the shop's events move it on. It never traps the player: it closes
/// with the shop's screen, and ends the tutorial when a step has nothing to point at.
class ShopTutorialScreen : public RavixSDK::TMenuScreen
{
public:
    static void Describe(Fields<ShopTutorialScreen>& i_Fields);

    void OnFrame() override;
    void OnDisabled() override;
    void SetRefs() override;

protected:
    virtual ShopTutorial* tutorial() const = 0;

    template <class E>
    void selectStep(E i_Step)
    {
        selectNumber(int(i_Step));
    }

    template <class E>
    bool isAt(E i_Step) const
    {
        return isAtNumber(int(i_Step));
    }

    /// Until the screen is disabled. The event must be a static one.
    template <class F, class... Args>
    void listen(Event<Args...>& io_Event, F i_Reaction)
    {
        io_Event.Subscribe(this, [i_Reaction](Args...) { i_Reaction(); });
        m_Unsubscribers.emplace_back([this, &io_Event] { io_Event.UnsubscribeAll(this); });
    }

    template <class E, class... Args>
    void selectOn(Event<Args...>& io_Event, E i_Step)
    {
        listen(io_Event, [this, i_Step] { selectStep(i_Step); });
    }

    /// Closes it, once.
    void leave();

private:
    void selectNumber(int i_Number);
    bool isAtNumber(int i_Number) const;

    std::vector<Handle<ShopTutorialStep>> m_Steps;
    Handle<ShopTutorialStep> m_SelectedStep;
    std::vector<Callback<>> m_Unsubscribers;
    bool m_HasSeenShop = false;
    bool m_IsLeaving = false;
};
}
