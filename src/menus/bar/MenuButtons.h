#pragma once

#include "menus/bar/TMenuButton.h"

namespace Ravix::Game::UIs
{
class HomeMenuButton : public TMenuButton
{
protected:
    eButtonType Type() const override { return eButtonType::Home; }
    void onActivated() override;
};

/// Holds a place in the bar, and ignores taps.
class LockedMenuButton : public TMenuButton
{
protected:
    eButtonType Type() const override { return eButtonType::Locked; }
};

/// A shop's slot, with a badge for when something new or affordable waits there.
class TShopMenuButton : public TMenuButton
{
public:
    static void Describe(Fields<TShopMenuButton>& i_Fields);

protected:
    virtual bool hasNews() const = 0;
    void updateNotification();
    /// For a badge that the shop's level sweep may yet change.
    void updateNotificationSoon();

    template <class... Args>
    void updateOn(Event<Args...>& io_Event)
    {
        io_Event.Subscribe(this, [this](Args...) { updateNotification(); });
    }

private:
    Handle<SceneObject> m_Notification;
};

class SkinMenuButton : public TShopMenuButton
{
public:
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    eButtonType Type() const override { return eButtonType::Skin; }
    void onActivated() override;
    bool hasNews() const override;
};

class WeaponMenuButton : public TShopMenuButton
{
public:
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    eButtonType Type() const override { return eButtonType::Weapon; }
    void onActivated() override;
    bool hasNews() const override;
};

class CardMenuButton : public TShopMenuButton
{
public:
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    eButtonType Type() const override { return eButtonType::Card; }
    void onActivated() override;
    bool hasNews() const override;
};
}
