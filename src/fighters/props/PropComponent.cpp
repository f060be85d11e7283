/*
 * Keeps the props on a fighter's bones, each under an id. m_PropDic holds them and m_Temps marks
 * the ids that go together in RemoveAllTemps(). Removal goes through take(), which keeps the two
 * in step and leaves it to the caller to destroy the prop or drop it.
 */
#include "fighters/props/PropComponent.h"

#include "animation/AnimationController.h"
#include "engine/core/data/Fields.h"
#include "fighters/character/TCharacter.h"

namespace Ravix::Game::Characters
{
REGISTER_TYPE(PropComponent);

const PropInstance* PropComponent::GetProp(int i_ID) const
{
    return m_PropDic.Find(i_ID);
}

void PropComponent::Attach(int i_ID, eHumanBone i_Bone, const SceneObject* i_Template, const Vector3& i_Position,
                           const Vector3& i_Rotation, bool i_IsTemporary)
{
    const AnimationController* animation = Character() ? Character()->GetAnimationController() : nullptr;
    Transform* bone = animation ? animation->GetBone(i_Bone).Get() : nullptr;
    // Checked before the old prop is taken, so an attach that fails leaves that one in place.
    if (!i_Template || !bone)
        return;

    // This clears the temporary mark too: if id 7 is attached as temporary and then again as
    // lasting, RemoveAllTemps() spares it.
    take(i_ID).Destroy();
    m_PropDic.Set(i_ID, PropInstance::Create(bone, i_Template, i_Position, i_Rotation));
    if (i_IsTemporary)
        m_Temps.insert(i_ID);
}

void PropComponent::UpdatePropPose(int i_ID, const Vector3& i_Position, const Vector3& i_Rotation)
{
    if (const PropInstance* prop = GetProp(i_ID))
        prop->UpdatePropPose(i_Position, i_Rotation);
}

void PropComponent::Remove(std::string_view i_ID)
{
    if (!i_ID.empty())
        take(NameHash(i_ID)).Destroy();
}

void PropComponent::Remove(const SceneObject* i_Template)
{
    // Finds only a prop whose id is the template's instance id, not one that was attached under
    // the hash of a name.
    if (i_Template)
        take(i_Template->InstanceId()).Destroy();
}

void PropComponent::Drop(const SceneObject* i_Template)
{
    if (i_Template)
        take(i_Template->InstanceId()).Drop();
}

void PropComponent::RemoveAllTemps()
{
    // The loop ends because take() erases the id from m_Temps.
    while (!m_Temps.empty())
        take(*m_Temps.begin()).Destroy();
}

PropInstance PropComponent::take(int i_ID)
{
    const PropInstance* found = GetProp(i_ID);
    // Copied before the entry is removed, since found points into the dictionary. An unknown id
    // gives an empty prop, and the callers still call Destroy() or Drop() on it.
    const PropInstance prop = found ? *found : PropInstance();
    m_PropDic.Remove(i_ID);
    m_Temps.erase(i_ID);
    return prop;
}
}
