#pragma once

#include "engine/scene/Component.h"
#include "shops/coins/CollectableFlight.h"

class CollectableUpdater;

namespace RavixSDK::Collectable
{
/// What the senders share: launching a flight to a counter, and the haptics of its landings.
class TCollectableSender : public Component
{
public:
    static void Describe(Fields<TCollectableSender>& i_Fields);

    RectTransform* GetRectTransform() const { return m_RectTransform; }

    void SetRefs() override;

protected:
    /// Without a counter it flies to the default one of its type.
    void launch(CollectableFlight::Order i_Order, const CollectableUpdater* i_Counter = nullptr);

private:
    void playHaptic(bool i_IsLast);
    void resetHapticsCoolDown() { m_IsHapticsCoolDown = false; }

    Handle<RectTransform> m_RectTransform;
    bool m_IsHapticsCoolDown = false;
};
}
