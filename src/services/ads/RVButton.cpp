/*
 * Ties a button to one rewarded video placement: Setup stores the callbacks, a press requests the
 * video, and network or availability events switch the button on and off. The modules are prepared
 * once, by OnCreated or by the first state change, whichever comes first.
 */
#include "services/ads/RVButton.h"

#include "engine/core/data/Fields.h"
#include "engine/render/material/Material.h"
#include "engine/scene/assets/Resources.h"
#include "framework/buttons/TButtonModule.h"
#include "services/ads/AdsManager.h"
#include "services/ads/handlers/RewardVideoHandler.h"
#include "services/network/NetworkManager.h"

namespace RavixSDK
{
REGISTER_TYPE(RVButton);

namespace
{
template <class... Args>
void Replace(Event<Args...>& o_Event, Callback<Args...> i_Receiver)
{
    // Clearing first leaves exactly one receiver, so callbacks from an earlier use of the button
    // don't pile up.
    o_Event.Clear();
    o_Event.Subscribe(std::move(i_Receiver));
}
}

void RVButton::Describe(Fields<RVButton>& i_Fields)
{
    i_Fields.Base<BasicButton>()
        .Add("m_Modules", &RVButton::m_Modules)
        .Add("m_OverrideMaterial", &RVButton::m_OverrideMaterial);
}

void RVButton::SetRefs()
{
    BasicButton::SetRefs();
    const std::vector<TButtonModule*> modules = GetComponentsInChildren<TButtonModule>(true);
    m_Modules.assign(modules.begin(), modules.end());
}

/// A screen wakes before its buttons, so this may be needed ahead of `OnCreated`.
void RVButton::prepareModules()
{
    // Sets the flag and tests its old value in one step, so later calls don't clone a second
    // material.
    if (std::exchange(m_AreModulesPrepared, true))
        return;
    // The button greys a copy of its own, so others that share the override material keep their
    // look.
    if (m_OverrideMaterial)
        m_OwnMaterial = Resources::Clone(m_OverrideMaterial.Get());
    for (TButtonModule* module : m_Modules)
        if (module)
            module->SetData(m_OwnMaterial, ColorBlock());
}

void RVButton::OnDestroying()
{
    Destroy(m_OwnMaterial);
}

void RVButton::OnEnabled()
{
    BasicButton::OnEnabled();
    NetworkManager::OnNetworkStatusChanged.Subscribe(this, &RVButton::onAvailabilityChanged);
    RewardVideoHandler::OnRewardVideoAvailabilityChange.Subscribe(this, &RVButton::onAvailabilityChanged);
}

void RVButton::OnDisabled()
{
    BasicButton::OnDisabled();
    // The events are static and can outlive the button, so the subscriptions made in OnEnabled are
    // undone here.
    NetworkManager::OnNetworkStatusChanged.Unsubscribe(this, &RVButton::onAvailabilityChanged);
    RewardVideoHandler::OnRewardVideoAvailabilityChange.Unsubscribe(this, &RVButton::onAvailabilityChanged);
}

void RVButton::Setup(eRewardVideoPlacements i_Placement, Callback<eRewardVideoCallResult> i_OnResult,
                     Callback<> i_OnSuccess, Callback<> i_OnFailed)
{
    if (m_IsSetup)
        return;
    // Other receivers of the click are dropped too, which leaves onPressed as the only one.
    Replace(ButtonClickEvent, {this, &RVButton::onPressed});
    Replace(OnRVResult, std::move(i_OnResult));
    Replace(OnRVSuccess, std::move(i_OnSuccess));
    Replace(OnRVFailed, std::move(i_OnFailed));
    m_Placement = i_Placement;
    // Sets the starting state from what is loaded now; after this the button follows the events.
    SetInteractivity(AdsManager::Instance()->IsRewardVideoLoaded());
    m_IsSetup = true;
}

void RVButton::ResetButton()
{
    OnRVFailed.Clear();
    OnRVSuccess.Clear();
    m_Placement = eRewardVideoPlacements::none;
    BasicButton::ResetButton();
}

void RVButton::onPressed()
{
    // The request takes copies, so the reward is still paid if the button is reset while the video plays.
    OnRVResult.Raise(AdsManager::Instance()->ShowRewardVideo(
        m_Placement, [success = OnRVSuccess] { success.Raise(); }, [failed = OnRVFailed] { failed.Raise(); }));
    // Done after the result has been raised, and whatever it was. An event that reports true makes
    // the button pressable again.
    SetInteractivity(false);
}

void RVButton::SetAssetState(eButtonState i_State)
{
    prepareModules();
    for (TButtonModule* module : m_Modules)
        if (module)
            module->SetState(i_State);
    // Without an override material there is no copy to grey, and only the modules show the state.
    // States other than Disabled set the value back to 0.
    if (m_OwnMaterial)
        m_OwnMaterial->SetFloat(MaterialID_Desaturated, i_State == eButtonState::Disabled ? 1.0f : 0.0f);
}
}
