/*
 * Feeds a fighter's target list from a trigger: a tagged object becomes a candidate when it enters
 * the sphere and stops being one when it leaves. Both callbacks apply the same test first.
 */
#include "fighters/components/Detector.h"

#include "engine/core/data/Fields.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"

namespace Ravix::Game::Characters
{
REGISTER_TYPE(Detector);

void Detector::Describe(Fields<Detector>& i_Fields)
{
    i_Fields.Add("m_Collider", &Detector::m_Collider)
        .Add("m_Radius", &Detector::m_Radius)
        .Add("m_Tags", &Detector::m_Tags);
}

void Detector::OnCreated()
{
    m_Character = GetComponentInParent<TCharacter>();
}

void Detector::OnFrame()
{
    // Written every frame, so a change to m_Radius takes effect while the game runs.
    if (m_Collider)
        m_Collider->SetRadius(m_Radius);
}

void Detector::OnTriggerEnter(Collider& i_Other)
{
    if (isCandidate(*i_Other.GetSceneObject()))
        m_Character->GetCombat()->GetTargets().AddTarget(i_Other.GetSceneObject());
}

void Detector::OnTriggerExit(Collider& i_Other)
{
    if (isCandidate(*i_Other.GetSceneObject()))
        m_Character->GetCombat()->GetTargets().RemoveTarget(i_Other.GetSceneObject());
}

bool Detector::isCandidate(const SceneObject& i_Object) const
{
    // The callbacks rely on this check before they reach through the character to its combat. It
    // also keeps fighters from targeting themselves.
    if (!m_Character || !m_Character->GetCombat() || &i_Object == m_Character->GetSceneObject())
        return false;
    // An empty tag list admits nothing.
    return std::ranges::any_of(m_Tags, [&](Enums::eTags i_Tag) { return EnumName(i_Tag) == i_Object.Tag(); });
}
}
