/*
 * Creates a marker from a template when the fighter is activated and moves it under the primary
 * target on each update. Stun, death and deactivation destroy it, and updates then do nothing
 * until the next activation.
 */
#include "fighters/components/CharacterTargetSelector.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Scene.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"

namespace Ravix::Game::Characters
{
REGISTER_TYPE(CharacterTargetSelector);

void CharacterTargetSelector::Describe(Fields<CharacterTargetSelector>& i_Fields)
{
    i_Fields.Add("m_SelectorTemplate", &CharacterTargetSelector::m_SelectorTemplate);
}

void CharacterTargetSelector::OnActivate(TCharacter* i_Character)
{
    TCharacterComponent::OnActivate(i_Character);
    // A second activation without a deactivation between them would otherwise leave the earlier
    // marker in the scene.
    destroyMarker();
    m_Selector = Instantiate(m_SelectorTemplate);
    if (m_Selector)
        m_Selector->SetActive(false);
}

void CharacterTargetSelector::OnUpdate()
{
    constexpr float MarkerHeight = 0.05f;

    if (!m_Selector)
        return;
    const SceneObject* target = Character()->GetCombat()->GetTargets().Primary();
    m_Selector->SetActive(target != nullptr);
    // The target's height is dropped before the lift, so the marker of a target 1.2 up in the air
    // still lies 0.05 above the ground plane.
    if (target)
        m_Selector->GetTransform()->SetPosition(Flattened(target->GetTransform()->Position()) + Up * MarkerHeight);
}

void CharacterTargetSelector::destroyMarker()
{
    Destroy(std::exchange(m_Selector, nullptr));
}
}
