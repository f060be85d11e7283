#pragma once

#include "engine/core/Enum.h"
#include "engine/physics/SphereCollider.h"
#include "fighters/character/CharacterTypes.h"

namespace Ravix::Game::Enums
{
/// An object has one of these when its tag is the value's name.
BOOST_DEFINE_ENUM_CLASS(eTags, Player, Character, EnvironmentProp)
}

namespace Ravix::Game::Characters
{
/// A trigger sphere whose tagged contents are its fighter's target candidates. It works before the fighter is loaded.
class Detector : public Component, public ITriggerListener
{
public:
    static void Describe(Fields<Detector>& i_Fields);

    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& i_Other) override;
    void OnTriggerExit(Collider& i_Other) override;

private:
    bool isCandidate(const SceneObject& i_Object) const;

    Handle<SphereCollider> m_Collider;
    float m_Radius = 0.0f;
    std::vector<Enums::eTags> m_Tags;
    Handle<TCharacter> m_Character;
};
}
