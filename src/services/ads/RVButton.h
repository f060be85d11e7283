#pragma once

#include "framework/buttons/BasicButton.h"
#include "services/ads/RewardVideo.h"

class Material;

namespace RavixSDK
{
class TButtonModule;

/// A button that offers a rewarded video. It greys after a press, and otherwise follows whichever changed last: the
/// connection, or whether a video is available.
class RVButton : public BasicButton
{
public:
    static constexpr std::string_view MaterialID_Desaturated = "_Desaturate";

    static void Describe(Fields<RVButton>& i_Fields);

    /// Ignored until the next reset once it is set up. See `AdsManagerBase::ShowRewardVideo` for the callbacks.
    void Setup(eRewardVideoPlacements i_Placement, Callback<eRewardVideoCallResult> i_OnResult, Callback<> i_OnSuccess,
               Callback<> i_OnFailed);
    void ResetButton() override;

    void OnCreated() override { prepareModules(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroying() override;
    void SetRefs() override;

    Event<eRewardVideoCallResult> OnRVResult;
    Event<> OnRVSuccess;
    Event<> OnRVFailed;

protected:
    void SetAssetState(eButtonState i_State) override;

private:
    void prepareModules();
    void onPressed();
    void onAvailabilityChanged(bool i_IsAvailable) { SetInteractivity(i_IsAvailable); }

    std::vector<Handle<TButtonModule>> m_Modules;
    Handle<Material> m_OverrideMaterial;
    Handle<Material> m_OwnMaterial; ///< The copy that this button greys.
    eRewardVideoPlacements m_Placement = eRewardVideoPlacements::none;
    bool m_AreModulesPrepared = false;
};
}
