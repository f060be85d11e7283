#pragma once

#include "engine/core/Event.h"
#include "fighters/character/TCharacterComponent.h"

namespace Ravix::Game::UIs
{
class ProgressBar;
}

namespace Ravix::Game::Characters
{
/// A bar over a fighter that follows one of its resources, and goes when the fighter is stunned or killed.
class TStatBar : public TCharacterComponent
{
public:
    static void Describe(Fields<TStatBar>& i_Fields);

    void OnActivate(TCharacter* i_Character) override;
    void OnDeactivate() override;
    void OnStunned() override { Hide(); }
    void OnKilled() override { Hide(); }

    void Show();
    void Hide();

protected:
    virtual Event<>& changeEvent() const = 0;
    /// Of the resource's maximum.
    virtual float share() const = 0;

private:
    void onChange();

    Handle<SceneObject> m_Root;
    Handle<UIs::ProgressBar> m_ProgressBar;
};

class HealthBar final : public TStatBar
{
    Event<>& changeEvent() const override;
    float share() const override;
};

class EnergyBar final : public TStatBar
{
    Event<>& changeEvent() const override;
    float share() const override;
};

/// Draws nothing: the special button shows the meter.
class SuperBar final : public TCharacterComponent
{
};
}
