#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "shops/unlocks/UnlockData.h"

class Image;

namespace Ravix::Game::Helpers
{
class RaritySelector;
}

namespace Ravix::Game::Shops::Unlocks
{
/// Reveals items of one kind: a fill runs up, and then the item shows as unlocked.
class TUnlockModule : public Component
{
public:
    /// A module has finished its reveal.
    static inline StaticEvent<> OnUnlocked;

    static void Describe(Fields<TUnlockModule>& i_Fields);

    /// Shows the module and starts the reveal if the record holds an item of its kind; else hides it and gives false.
    bool Initialize(const UnlockData& i_UnlockData);

    void OnDisabled() override { m_Tween.Kill(); }

protected:
    virtual eUnlockType type() const = 0;
    /// Dresses the module in the item.
    virtual void initialize(const TItemData& i_Item);

private:
    void showComplete(bool i_IsComplete);
    void onFilled();

    Handle<SceneObject> m_FillRoot;
    Handle<SceneObject> m_CompleteRoot;
    Handle<Image> m_Fill;
    std::vector<Handle<Image>> m_Icons;
    std::vector<Handle<Helpers::RaritySelector>> m_RaritySelectors;
    float m_FillDuration = 1.0f; ///< Seconds.
    eEase m_Ease = DefaultEase;  ///< The fill keeps the default ease.
    Tween m_Tween;
};
}
