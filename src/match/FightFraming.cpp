#include "match/FightFraming.h"

#include "engine/core/data/Fields.h"
#include "engine/render/Camera.h"
#include "fighters/character/TCharacter.h"
#include "fighters/combat/Combat.h"
#include "match/CharacterManager.h"

namespace Ravix::Game::Helpers
{
using Characters::TCharacter;

REGISTER_TYPE(FightFraming);

void FightFraming::Describe(Fields<FightFraming>& i_Fields)
{
    i_Fields.Add("m_ViewDistance", &FightFraming::m_ViewDistance)
        .Add("m_ViewHeight", &FightFraming::m_ViewHeight)
        .Add("m_UsableHeight", &FightFraming::m_UsableHeight)
        .Add("m_Room", &FightFraming::m_Room)
        .Add("m_LongestSpan", &FightFraming::m_LongestSpan)
        .Add("m_CrowdRange", &FightFraming::m_CrowdRange)
        .Add("m_SmoothTime", &FightFraming::m_SmoothTime);
}

void FightFraming::OnLateFrame()
{
    const auto* player = GetComponentInParent<TCharacter>();
    if (!player)
        return;

    const Vector3 wanted = wantedOffset(*player);
    m_Offset = SmoothDamp(m_Offset.value_or(wanted), wanted, m_Velocity, m_SmoothTime, Time::Delta());
    GetTransform()->SetPosition(player->GetTransform()->Position() + *m_Offset);
}

const TCharacter* FightFraming::subjectOf(const TCharacter& i_Player)
{
    const SceneObject* target = i_Player.GetCombat() ? i_Player.GetCombat()->GetTargets().Primary() : nullptr;
    if (const auto* fighter = target ? target->GetComponent<TCharacter>() : nullptr)
        return fighter;
    return Managers::CharacterManager::Instance()->NearestOpponent(i_Player.GetTransform()->Position());
}

Vector3 FightFraming::wantedOffset(const TCharacter& i_Player) const
{
    const Camera* camera = Camera::Main();
    const TCharacter* subject = subjectOf(i_Player);
    if (!camera || !subject)
        return Zero;

    // The patch of ground that holds them all, in metres to the camera's right and ahead of the player.
    const Transform* eye = camera->GetTransform();
    const Vector3 right = eye->Right();
    const Vector3 ahead = Cross(right, Up);
    Vector2 low(0.0f);
    Vector2 high(0.0f);
    for (const TCharacter* other : Managers::CharacterManager::Instance()->AllCharacters())
    {
        if (!other || (other->IsDead() && other != subject))
            continue;
        Vector3 apart = Flattened(other->GetTransform()->Position() - i_Player.GetTransform()->Position());
        if (other == subject)
            apart = ClampMagnitude(apart, m_LongestSpan);
        else
            apart *= Math::InverseLerp(m_CrowdRange.y, m_CrowdRange.x, Length(apart));
        const Vector2 place(Dot(apart, right), Dot(apart, ahead));
        low = glm::min(low, place);
        high = glm::max(high, place);
    }

    const Vector2 middle = (low + high) / 2.0f;
    const Vector2 needed = (high - low) * Vector2(1.0f, Dot(ahead, eye->Up())) + m_Room;
    const Vector2 scale = SafeDivide(needed, m_ViewHeight * Vector2(camera->Aspect(), m_UsableHeight));
    const float retreat = m_ViewDistance * (std::max({scale.x, scale.y, 1.0f}) - 1.0f);
    return right * middle.x + ahead * middle.y - eye->Forward() * retreat;
}
}
