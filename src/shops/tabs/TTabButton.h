/*
 * Runs a tab as a two-state button that does not switch itself on when pressed. A press on a tab
 * that is off raises OnTabSelected, an enabled row answers with OnTabUpdate, and each enabled tab
 * compares the announced key with its own. Grow and Shrink change the size apart from that state,
 * and share one tween so that a new resize replaces the old.
 */
#pragma once

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/BasicButton.h"
#include "loadout/catalogues/ShopEditor.h"

namespace Ravix::Game::Shops
{
// Declared ahead because tab and row each use the other's static event, and the row's header
// includes this one.
template <class Key>
class TTabRow;

/// One tab of a shop. All tabs with one kind of key share their events: a press goes to the enabled rows, and the tabs
/// follow what those announce.
template <class Key>
class TTabButton : public Component
{
public:
    enum class eState
    {
        Off,
        On
    };

    static inline StaticEvent<Key> OnTabSelected;

    void OnEnabled() override
    {
        if (m_Button)
            m_Button->Setup({this, &TTabButton::onPressed});
        TTabRow<Key>::OnTabUpdate.Subscribe(this, &TTabButton::onTabUpdate);
    }

    void OnDisabled() override { TTabRow<Key>::OnTabUpdate.Unsubscribe(this, &TTabButton::onTabUpdate); }

    Key GetKey() const { return m_Key; }
    eState State() const { return m_State; }
    void Show() { GetSceneObject()->SetActive(true); }
    void Hide() { GetSceneObject()->SetActive(false); }

    /// On if it is the first tab.
    void Initialize()
    {
        // Ends a resize left over from earlier, then sets the state directly, without raising an
        // event that other tabs would hear.
        m_Tween.Kill();
        onTabUpdate(Key{});
    }

    // Starts from the normal size even if a Shrink is under way: with a width of 100 and a factor
    // of 1.2 it goes from 100 to 120.
    void Grow() { resize(parameters().Size * parameters().ScaleFactor, parameters().Size); }
    // Starts from the present size, so it can take over from an unfinished Grow.
    void Shrink() { resize(parameters().Size, std::nullopt); }

protected:
    template <class Button>
    static void describe(Fields<Button>& i_Fields, std::string_view i_KeyName)
    {
        // The derived tab passes the name for the key, which differs between the kinds of tab.
        i_Fields.Add("m_Self", &TTabButton::m_Self)
            .Add("m_Button", &TTabButton::m_Button)
            .Add("m_StatesGOs", &TTabButton::m_StatesGOs)
            .Add(i_KeyName, &TTabButton::m_Key);
    }

private:
    static const TabParameters& parameters() { return ShopEditor::Get().Tab; }

    void onPressed()
    {
        // Pressing the tab that is already on announces nothing.
        if (m_State == eState::Off)
            OnTabSelected.Raise(m_Key);
    }

    void onTabUpdate(Key i_Key)
    {
        m_State = i_Key == m_Key ? eState::On : eState::Off;
        // Objects past the second are hidden in both states.
        for (size_t i = 0; i < m_StatesGOs.size(); ++i)
            SetActive(m_StatesGOs[i], i == (m_State == eState::On ? 0 : 1));
    }

    void resize(const Vector2& i_Target, const std::optional<Vector2>& i_Start)
    {
        // Killed before the checks, so even a call that returns early ends the running resize.
        m_Tween.Kill();
        // A tab that already has the target size is left alone; without this, a second Grow would
        // jump back to the normal size and play again.
        if (!m_Self || glm::distance(m_Self->SizeDelta(), i_Target) < 1e-5f)
            return;
        if (i_Start)
            m_Self->SetSizeDelta(*i_Start);
        m_Tween = Tweens::Resize(m_Self, i_Target, parameters().ShowDuration).SetEase(parameters().ShowEase);
    }

    Handle<RectTransform> m_Self;
    Handle<RavixSDK::BasicButton> m_Button;
    std::vector<Handle<SceneObject>> m_StatesGOs; ///< The first shows while it is on, the second while it is off.
    Key m_Key{};
    eState m_State = eState::Off;
    Tween m_Tween;
};
}
