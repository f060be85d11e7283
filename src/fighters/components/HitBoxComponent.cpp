/*
 * Collects the hit boxes found under the fighter's scene object and offers a strike those it
 * selects. The list is read again one frame after a weapon is equipped and on each request for
 * usable boxes; stopping the trails works on the last reading.
 */
#include "fighters/components/HitBoxComponent.h"

#include "engine/core/data/Fields.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/hitbox/HitBox.h"
#include "fighters/combat/strike/Strike.h"

namespace Ravix::Game::Characters
{
REGISTER_TYPE(HitBoxComponent);

void HitBoxComponent::OnWeaponEquipped(IWeapon*, SceneObject*)
{
    StartRoutine(readNextFrame());
}

std::vector<Handle<HitBox>> HitBoxComponent::GetUsableHitBoxes(const Combats::Strike::Strike& i_Strike)
{
    read();
    // The filter works on a copy, so StopTrails still reaches the boxes that this strike does not
    // use.
    std::vector<Handle<HitBox>> usable = m_HitBoxes;
    std::erase_if(usable, [&](HitBox* i_Box) { return !i_Strike.GetHitBoxData().UseHitBox(*i_Box); });
    return usable;
}

void HitBoxComponent::StopTrails()
{
    for (HitBox* box : m_HitBoxes)
        if (box)
            box->OnStop();
}

Routine HitBoxComponent::readNextFrame()
{
    co_await NextFrame();
    read();
}

void HitBoxComponent::read()
{
    // Into the list it had, since a weapon is equipped in the middle of a fight.
    m_HitBoxes.clear();
    Character()->GetSceneObject()->Visit(
        [this](Component* i_Component) {
            if (auto* box = dynamic_cast<HitBox*>(i_Component))
                m_HitBoxes.emplace_back(box);
            return false;
        },
        false);
}
}
