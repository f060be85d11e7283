#pragma once

#include "framework/services/Singleton.h"
#include "shops/coins/AnimationData.h"
#include "shops/coins/CollectableFlight.h"

class Canvas;
class CollectableUpdater;

namespace RavixSDK::Collectable
{
class UniversalCollectableSender;

/// The coin presenter, which content names "CollectablePresenter"; the balance is the global `CollectableManager`. It
/// knows the counters, and keeps every flight, so that no coin is lost with its screen, at a reset or at quit.
class CollectableManager : public Singleton<CollectableManager>
{
public:
    using TypeCollectableUpdaterDictionary = SerializedDictionary<eCollectableType, Handle<CollectableUpdater>>;

    static void Describe(Fields<CollectableManager>& i_Fields);

    Canvas* HUDCanvas() const { return m_HUDCanvas; }
    /// Null when the type has no counter.
    CollectableUpdater* DefaultCollectableTarget(eCollectableType i_Type) const;

    /// Flies an amount to its default counter from a point of the world or, in pixels, of the screen.
    void SendCollectables(eCollectableType i_Type, int i_Amount, eCollectableSendAnimType i_AnimType,
                          const Vector3& i_Position, bool i_IsScreenSpace);
    /// Only shows the amount; nothing is credited.
    void ShowEarnMessage(eCollectableType i_Type, int i_Amount, eCollectableEarnMessageAnimType i_AnimType,
                         const Vector3& i_Position);
    void Launch(CollectableFlight::Order i_Order);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnAppPause(bool i_PauseStatus) override;
    void OnAppQuit() override { settleFlights(); }
    void SetRefs() override;

private:
    void settleFlights();

    Handle<Canvas> m_HUDCanvas;
    Handle<Canvas> m_WorldCanvas;
    TypeCollectableUpdaterDictionary m_DefaultCollectableTargetDictionary;
    Handle<UniversalCollectableSender> m_CollectableSender;
    bool m_IsOverrideCollectableParent = false; ///< The counters are under that parent instead of the HUD's canvas.
    Handle<Transform> m_DefaultCollectableParent;
    std::vector<std::shared_ptr<CollectableFlight>> m_Flights; ///< Since the last reset, over or not.
};
}
