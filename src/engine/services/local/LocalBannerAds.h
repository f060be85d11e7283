/*
 * Declares a banner provider whose calls all act on a single view whatever id they are given:
 * Create and Destroy make and remove it, Show and Hide only switch it on and off.
 */
#pragma once

#include "engine/services/IAdService.h"

class Image;
class SceneObject;

/// The one house banner.
class LocalBannerAds final : public IBannerAds
{
public:
    void Create(const std::string& i_AdUnitId, eBannerPosition i_Position) override;
    void Destroy(const std::string& i_AdUnitId) override;
    void Show(const std::string&) override { setVisible(true); }
    void Hide(const std::string&) override { setVisible(false); }
    void SetBackgroundColor(const std::string& i_AdUnitId, const Color& i_Color) override;

private:
    void setVisible(bool i_IsVisible);

    Handle<SceneObject> m_View;
    Handle<Image> m_Strip;
};
