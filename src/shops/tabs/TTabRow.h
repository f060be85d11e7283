/*
 * Relays between the tabs of one key type and whatever listens for the tab to show. When the shop
 * opens, the row shows its root, hides its buttons, shows and resets those in use, and announces
 * the default key; a later press is passed on as an update. Both events are static for each key
 * type, so all enabled rows of that type hear a press.
 */
#pragma once

#include "shops/tabs/TTabButton.h"

namespace Ravix::Game::Shops
{
/// Base of the tab controllers, which announce the tab to show: the first when their shop opens, then each that is
/// pressed.
template <class Key>
class TTabRow : public Component
{
public:
    static inline StaticEvent<Key> OnTabUpdate;

    static void Describe(Fields<TTabRow>& i_Fields)
    {
        i_Fields.Add("m_Root", &TTabRow::m_Root).Add("m_TabButtons", &TTabRow::m_TabButtons);
    }

    void SetRefs() override
    {
        const auto buttons = GetComponentsInChildren<TTabButton<Key>>(true);
        m_TabButtons.assign(buttons.begin(), buttons.end());
    }

    void OnEnabled() override
    {
        TTabButton<Key>::OnTabSelected.Subscribe(this, &TTabRow::announce);
        shopOpenEvent().Subscribe(this, &TTabRow::onShopOpen);
    }

    void OnDisabled() override
    {
        TTabButton<Key>::OnTabSelected.Unsubscribe(this, &TTabRow::announce);
        shopOpenEvent().Unsubscribe(this, &TTabRow::onShopOpen);
    }

    void hideAllButtons()
    {
        for (TTabButton<Key>* button : m_TabButtons)
            if (button)
                button->Hide();
    }

private:
    virtual Event<>& shopOpenEvent() const = 0;
    // Unless a derived row narrows it, each tab is used.
    virtual bool isUsed(Key /*i_Key*/) const { return true; }

    void announce(Key i_Key) { OnTabUpdate.Raise(i_Key); }

    void onShopOpen()
    {
        SetActive(m_Root, true);
        // Clears the tabs of the last opening, as a rarity may no longer be in use.
        hideAllButtons();
        for (TTabButton<Key>* button : m_TabButtons)
        {
            if (!button || !isUsed(button->GetKey()))
                continue;
            // Showing has to come before the announcement below, since a tab listens to
            // OnTabUpdate only once it is enabled.
            button->Show();
            button->Initialize();
        }
        announce(Key{});
    }

    Handle<SceneObject> m_Root;
    std::vector<Handle<TTabButton<Key>>> m_TabButtons;
};
}
