#pragma once

#include "engine/core/Routine.h"
#include "framework/settings/CollectableData.h"
#include "shops/coins/settings/SendAnimData.h"

class CollectableUI;
class RectTransform;

namespace RavixSDK::Collectable
{
/// One amount on its way to the balance, shared out among flying icons. However it ends, all of the amount is credited
/// and the completion is called, each once. The balance keeps the amount as promised from the launch on, so a game
/// that is killed in the flight pays the rest at its next start. A part that was promised before the launch, such as
/// a prize that was owed from the moment it was won, is taken over rather than promised again.
class CollectableFlight : public Tracked
{
public:
    struct Order
    {
        eCollectableType Type = eCollectableType::Coin;
        int Amount = 0;
        int Promised = 0; ///< Of the amount, what the balance holds as promised already.
        Handle<RectTransform> Start;
        Handle<RectTransform> Target;
        SendAnimData Settings;
        Callback<int> OnLaunched; ///< With what has not left yet.
        Callback<bool> OnLanded;  ///< True for the last icon.
        Callback<> OnComplete;
    };

    explicit CollectableFlight(Order i_Order) : m_Order(std::move(i_Order)) {}

    /// The first icon leaves inside the call. When no icon can fly, the flight settles.
    Routine Launch();
    /// Takes the icons back and credits what has not landed.
    void Settle();

private:
    void collectableMoveComplete(CollectableUI& i_Icon);

    Order m_Order;
    std::vector<Handle<CollectableUI>> m_Icons; ///< Those in the air.
    int m_IconsToLand = 0;
    int m_SentCollectableAmount = 0;
    int m_ReceivedCollectableAmount = 0;
    bool m_IsOver = false;
};
}
