#include "match/WinnerPose.h"

#include "engine/core/data/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "engine/scene/Activation.h"
#include "fighters/character/TCharacter.h"
#include "fighters/kernel/ICharacterKernel.h"
#include "fighters/states/TCharacterStateMachine.h"
#include "framework/events/EventManager.h"
#include "match/CharacterManager.h"

namespace Ravix::Game::Helpers
{
using Characters::TCharacter;
using Managers::EventManager;

REGISTER_TYPE(WinnerPose);

void WinnerPose::Describe(Fields<WinnerPose>& i_Fields)
{
    i_Fields.Add("m_Aids", &WinnerPose::m_Aids)
        .Add("m_Gap", &WinnerPose::m_Gap)
        .Add("m_LongestReach", &WinnerPose::m_LongestReach)
        .Add("m_StepSpeed", &WinnerPose::m_StepSpeed);
}

void WinnerPose::OnEnabled()
{
    EventManager::OnPreGameEnd::Register(this, &WinnerPose::onPreGameEnd);
}

void WinnerPose::OnDisabled()
{
    EventManager::OnPreGameEnd::UnRegister(this, &WinnerPose::onPreGameEnd);
}

void WinnerPose::OnLateFrame()
{
    const auto* fighter = GetComponent<TCharacter>();
    // The finishing blow lands first: stepping aside in it would pull against its warp. Its recovery is free, so that
    // the winner is clear of a pile of bodies by the time that its celebration shows.
    const auto* actions = fighter ? fighter->StateMachine() : nullptr;
    if (!m_HasWon || !actions || fighter->IsDead() ||
        (actions->GetStrike() && actions->Phase() != Characters::eStrikePhase::Recovery))
        return;
    if (const Vector3 away = awayFromBodies(*fighter); !IsNearZero(away))
        if (Characters::IUnitDriver* driver = Characters::DriverOf(fighter))
            driver->AddPosition(ClampMagnitude(away, m_StepSpeed * Time::Delta()));
}

void WinnerPose::onPreGameEnd()
{
    constexpr int NewLayer = -1;
    const auto* fighter = GetComponent<TCharacter>();
    const Camera* camera = Camera::Main();
    if (!camera || !fighter || fighter->IsDead() || !fighter->GetKernel())
        return;

    m_HasWon = true;
    for (SceneObject* aid : m_Aids)
        SetActive(aid, false);
    if (auto* facing = fighter->GetKernel()->Face())
        facing->SetLayerDirection(NewLayer, -Flattened(camera->GetTransform()->Forward()), false);
}

Vector3 WinnerPose::awayFromBodies(const TCharacter& i_Winner)
{
    // The winner's own body, as it is posed now, says where it stands and how far it reaches.
    m_Points.clear();
    for (SkinnedMeshRenderer* body : i_Winner.GetComponentsInChildren<SkinnedMeshRenderer>())
        body->AppendWorldVertices(m_Points);
    if (m_Points.empty())
        return Zero;
    Vector3 middle = Zero;
    for (const Vector3& point : m_Points)
        middle += Flattened(point);
    middle /= static_cast<float>(m_Points.size());
    float reach = 0.0f;
    for (const Vector3& point : m_Points)
        reach = std::max(reach, Length(Flattened(point) - middle));
    const float room = std::min(reach, m_LongestReach) + m_Gap;

    m_Points.clear();
    for (const TCharacter* other : Managers::CharacterManager::Instance()->AllCharacters())
        if (other && other != &i_Winner)
            for (SkinnedMeshRenderer* body : other->GetComponentsInChildren<SkinnedMeshRenderer>())
                body->AppendWorldVertices(m_Points);
    const auto isClear = [&](const Vector3& i_Middle, float i_Room) {
        return std::ranges::none_of(m_Points, [&](const Vector3& i_Point) {
            return SqrLength(Flattened(i_Point) - i_Middle) < i_Room * i_Room;
        });
    };
    const auto hasRoom = [&](const Vector3& i_Middle) { return isClear(i_Middle, room); };
    // Past its first stride, the way there must pass beside the bodies and not through them.
    const auto isPassable = [&](const Vector3& i_Step) {
        constexpr float Stride = 0.3f; ///< Metres, the least room of its legs.
        for (float along = Stride; along < Length(i_Step); along += Stride / 2.0f)
            if (!isClear(middle + Normalized(i_Step) * along, Stride))
                return false;
        return true;
    };
    // Scenery that would stop the step, from above a low kerb to head height; the fighter's transform is at its feet.
    const auto isOpen = [&](const Vector3& i_Step) {
        constexpr float Radius = 0.3f;
        const Vector3 feet = i_Winner.GetTransform()->Position() + i_Step;
        std::array<Collider*, 1> scenery{};
        return Physics::OverlapCapsule(feet + Up * 0.55f, feet + Up * 1.4f, Radius, scenery,
                                       LayerMask::Of({"Environment"})) == 0;
    };

    // The nearest spot with room, on rings round the winner, nearest first; hemmed in by bodies, it steps over one.
    constexpr int Rings = 12;
    constexpr int Directions = 16;
    constexpr float RingSpacing = 0.2f; ///< Metres.
    if (hasRoom(middle))
        return Zero;
    for (const bool mustPassBeside : {true, false})
        for (int ring = 1; ring <= Rings; ++ring)
            for (int direction = 0; direction < Directions; ++direction)
            {
                const Vector3 step =
                    FromEuler(0.0f, 360.0f * direction / Directions, 0.0f) * Forward * (RingSpacing * ring);
                if (hasRoom(middle + step) && isOpen(step) && (!mustPassBeside || isPassable(step)))
                    return step;
            }
    return Zero;
}
}
