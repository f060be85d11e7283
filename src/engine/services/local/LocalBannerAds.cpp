/*
 * Keeps at most one banner, made from a template and carried across scenes. Ad unit ids select
 * nothing here: Create first removes the banner that stands, whatever id it was made for. The view
 * starts hidden and waits for Show, while HouseBanner sets its own height during layout.
 */
#include "engine/services/local/LocalBannerAds.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace
{
/// Keeps its rectangle as tall as the ad service says that a banner is.
class HouseBanner : public UiElement
{
public:
    void Arrange(RectTransform& o_Rect) override
    {
        const IAdService& ads = IAdService::Get();
        // The service's height is free of density, so it becomes pixels first and canvas units
        // next: 50 at density 3 is 150 pixels, or 75 units on a canvas scaled by 2.
        const float pixels = ads.AdaptiveBannerHeight() * ads.ScreenDensity();
        if (const Canvas* canvas = o_Rect.RootCanvas())
            o_Rect.SetSizeDelta({0.0f, Math::SafeDivide(pixels, canvas->ScaleFactor())});
    }
};

REGISTER_TYPE(HouseBanner);
}

void LocalBannerAds::Create(const std::string& i_AdUnitId, eBannerPosition i_Position)
{
    Destroy(i_AdUnitId);
    m_View = Instantiate(Resources::Load<SceneObject>("ads/Banner.json"));
    if (!m_View)
        return;
    m_View->SetName("Ad Banner");
    m_View->KeepAcrossScenes();
    setVisible(false);

    if (const auto* banner = m_View->GetComponentInChildren<HouseBanner>(true))
    {
        // Anchors and pivot share this edge, so the banner spans the width and grows inwards from
        // the top (1) or the bottom (0).
        const float edge = i_Position == eBannerPosition::TopCenter ? 1.0f : 0.0f;
        banner->GetRectTransform()->SetAnchors({{0.0f, edge}, {1.0f, edge}});
        banner->GetRectTransform()->SetPivot({0.5f, edge});
        m_Strip = banner->GetComponent<Image>();
    }
}

void LocalBannerAds::Destroy(const std::string&)
{
    ::Destroy(std::exchange(m_View, nullptr));
}

void LocalBannerAds::SetBackgroundColor(const std::string&, const Color& i_Color)
{
    // A colour set before Create is dropped, not remembered for the banner to come.
    if (m_Strip)
        m_Strip->SetColor(i_Color);
}

void LocalBannerAds::setVisible(bool i_IsVisible)
{
    if (m_View)
        m_View->SetActive(i_IsVisible);
}
