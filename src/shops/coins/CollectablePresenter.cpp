/*
 * Gives the game one place to send collectables and show earn messages. SetRefs finds the HUD's
 * canvas, sender and default counters. SendCollectables goes through the sender, or launches a
 * bare flight if there is none, and Launch lists each flight it starts. A game reset, a level
 * reset or an app pause settles the listed flights, so no amount stays in the air.
 */
#include "shops/coins/CollectablePresenter.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/RavixExtendedMethods.h"
#include "framework/input/HUDManager.h"
#include "framework/loop/GameManagerBase.h"
#include "framework/pools/PoolManager.h"
#include "shops/coins/CollectableEarnMessage.h"
#include "shops/coins/CollectableUpdater.h"
#include "shops/coins/UniversalCollectableSender.h"

namespace RavixSDK::Collectable
{
// The registered name differs from the class name. Another CollectableManager, which holds the
// balance, exists in the global namespace.
REGISTER_TYPE_AS(CollectableManager, "CollectablePresenter");

void CollectableManager::Describe(Fields<CollectableManager>& i_Fields)
{
    i_Fields.Base<SingletonBase>()
        .Add("m_HUDCanvas", &CollectableManager::m_HUDCanvas)
        .Add("m_WorldCanvas", &CollectableManager::m_WorldCanvas)
        .Add("m_DefaultCollectableTargetDictionary", &CollectableManager::m_DefaultCollectableTargetDictionary)
        .Add("m_CollectableSender", &CollectableManager::m_CollectableSender)
        .Add("m_IsOverrideCollectableParent", &CollectableManager::m_IsOverrideCollectableParent)
        .Add("m_DefaultCollectableParent", &CollectableManager::m_DefaultCollectableParent);
}

void CollectableManager::SetRefs()
{
    m_WorldCanvas = GetComponent<Canvas>();
    const SceneObject* parent = GetSceneObject()->Parent();
    const HUDManager* hud = parent ? parent->GetComponentInChildren<HUDManager>() : nullptr;
    // The HUD is searched for under this object's parent. Without one, the HUD references and
    // default targets keep their previous values.
    if (!hud)
        return;
    m_HUDCanvas = hud->GetComponent<Canvas>();
    m_CollectableSender = FindDeepChild<UniversalCollectableSender>(hud->GetTransform(), "Collectable Sender");

    // The override needs both the flag and a parent; if either is missing, the counters are
    // searched for under the HUD.
    const bool isOverridden = m_IsOverrideCollectableParent && m_DefaultCollectableParent;
    const Transform* root = isOverridden ? m_DefaultCollectableParent.Get() : hud->GetTransform();
    // Cleared first, or a second run would report each counter as a duplicate of itself.
    m_DefaultCollectableTargetDictionary.Clear();
    for (CollectableUpdater* counter : root->GetComponentsInChildren<CollectableUpdater>(isOverridden))
    {
        // The first counter found for a type stays the default, and later ones are only logged.
        if (DefaultCollectableTarget(counter->CollectableType()))
            Log::Error("There are several default collectable targets with {} type",
                       EnumName(counter->CollectableType()));
        else
            m_DefaultCollectableTargetDictionary.Set(counter->CollectableType(), counter);
    }
}

void CollectableManager::OnEnabled()
{
    GameManagerBase::OnGameReset.Subscribe(this, &CollectableManager::settleFlights);
    GameManagerBase::OnLevelReset.Subscribe(this, &CollectableManager::settleFlights);
}

void CollectableManager::OnDisabled()
{
    GameManagerBase::OnGameReset.Unsubscribe(this, &CollectableManager::settleFlights);
    GameManagerBase::OnLevelReset.Unsubscribe(this, &CollectableManager::settleFlights);
}

void CollectableManager::OnAppPause(bool i_PauseStatus)
{
    // A phone may end a paused game without further notice.
    if (i_PauseStatus)
        settleFlights();
}

// Null when the type has no counter or its handle is empty, so callers have to check.
CollectableUpdater* CollectableManager::DefaultCollectableTarget(eCollectableType i_Type) const
{
    const Handle<CollectableUpdater>* counter = m_DefaultCollectableTargetDictionary.Find(i_Type);
    return counter ? counter->Get() : nullptr;
}

void CollectableManager::SendCollectables(eCollectableType i_Type, int i_Amount, eCollectableSendAnimType i_AnimType,
                                          const Vector3& i_Position, bool i_IsScreenSpace)
{
    // A null camera means the position is used as it stands, which covers both screen-space input
    // and a scene without a main camera. Vector2 then drops the depth.
    const Camera* camera = i_IsScreenSpace ? nullptr : Camera::Main();
    const Vector2 point(camera ? camera->WorldToScreenPoint(i_Position) : i_Position);
    // The bare order has no start or target, so no icon can fly. The flight settles inside the
    // call and the amount is credited at once.
    if (m_CollectableSender)
        m_CollectableSender->Send(i_Type, i_Amount, i_AnimType, point);
    else
        Launch({.Type = i_Type, .Amount = i_Amount});
}

void CollectableManager::ShowEarnMessage(eCollectableType i_Type, int i_Amount,
                                         eCollectableEarnMessageAnimType i_AnimType, const Vector3& i_Position)
{
    // If the pool gives nothing, the message is skipped. The balance is not affected, as this
    // method only displays.
    if (CollectableEarnMessage* message = PoolManager::Instance()->EarnMessage.Get())
    {
        message->GetTransform()->SetParent(m_WorldCanvas ? m_WorldCanvas->GetTransform() : GetTransform(), false);
        message->ShowMessage(i_Type, i_Amount, i_AnimType, i_Position);
    }
}

void CollectableManager::Launch(CollectableFlight::Order i_Order)
{
    // The flight is listed before it is launched, so a reset triggered by one of its callbacks can
    // already reach it. The local pointer keeps it alive during the call even if the list is
    // emptied meanwhile.
    const auto flight = std::make_shared<CollectableFlight>(std::move(i_Order));
    m_Flights.push_back(flight);
    flight->Launch();
}

// Each pass takes the whole list out before walking it, so a Launch from a completion adds to a
// fresh list and does not disturb the loop. Flights that are already over return from Settle at
// once.
void CollectableManager::settleFlights()
{
    // A completion may launch another flight.
    while (!m_Flights.empty())
        for (const std::shared_ptr<CollectableFlight>& flight : std::exchange(m_Flights, {}))
            flight->Settle();
}
}
