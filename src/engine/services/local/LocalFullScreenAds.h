#pragma once

#include "engine/core/Routine.h"
#include "engine/services/IAdService.h"

class HouseAd;
class LocalAdService;

/// One full-screen format of the house ads. An ad closes by itself when its countdown ends.
class LocalFullScreenAds final : public Tracked, public IFullScreenAds
{
public:
    /// The next ad is not ready until this long after a show, so that a game which polls readiness notices the gap.
    static constexpr float TurnaroundSeconds = 2.2f;

    LocalFullScreenAds(const LocalAdService& i_Service, std::string_view i_Template, bool i_PaysReward)
        : m_Service(i_Service), m_Template(i_Template), m_PaysReward(i_PaysReward)
    {
    }

    void Load(const std::string& i_AdUnitId) override { load({i_AdUnitId, {}}); }
    bool IsReady(const std::string& i_AdUnitId) const override;
    void Show(const std::string& i_AdUnitId, const std::string& i_Placement) override
    {
        show({i_AdUnitId, i_Placement});
    }

    bool IsShowing() const { return m_IsShowing; }

private:
    Routine load(AdInfo i_Ad);
    Routine show(AdInfo i_Ad);

    const LocalAdService& m_Service;
    std::string_view m_Template;
    bool m_PaysReward;
    bool m_IsLoaded = false;
    bool m_IsShowing = false;
    float m_NextLoadTime = 0.0f;
};
