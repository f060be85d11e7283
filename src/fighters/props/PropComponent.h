#pragma once

#include "engine/animation/HumanBone.h"
#include "engine/core/OrderedMap.h"
#include "fighters/character/TCharacterComponent.h"
#include "fighters/props/PropInstance.h"

#include <set>

namespace Ravix::Game::Characters
{
/// The props that a fighter holds. An id is the `NameHash` of a text, or the instance id of the prop's template.
class PropComponent : public TCharacterComponent
{
public:
    using PropDictionary = OrderedMap<int, PropInstance>;

    /// Null when nothing is attached under the id.
    const PropInstance* GetProp(int i_ID) const;

    /// Replaces what is attached under the id. A temporary prop goes at the end of the strike. Without the template or
    /// the bone, nothing happens.
    void Attach(int i_ID, eHumanBone i_Bone, const SceneObject* i_Template, const Vector3& i_Position,
                const Vector3& i_Rotation, bool i_IsTemporary);
    void UpdatePropPose(int i_ID, const Vector3& i_Position, const Vector3& i_Rotation);

    void Remove(std::string_view i_ID);
    void Remove(const SceneObject* i_Template);
    void Drop(const SceneObject* i_Template);
    void RemoveAllTemps();

private:
    /// Forgets the prop; an empty one when there was none.
    PropInstance take(int i_ID);

    PropDictionary m_PropDic;
    std::set<int> m_Temps;
};
}
