#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/events/FlashParameters.h"

class CanvasGroup;

namespace Ravix::Game::UIs
{
/// Fades a layer in and out when a strike asks for a flash, on the unscaled clock so that a hit pause doesn't hold it.
class DamageFlash : public Component
{
public:
    using FlashParameters = ::FlashParameters;

    static void Describe(Fields<DamageFlash>& i_Fields);

    void OnCreated() override { clear(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void onFlash(FlashParameters i_Parameters) { flash(i_Parameters); }
    void debugFlash() { flash(m_DebugParameters); }
    void flash(const FlashParameters& i_Parameters);
    void clear();

    Handle<CanvasGroup> m_CanvasGroup;
    FlashParameters m_DebugParameters;
    TweenSequence m_Sequence;
};
}
