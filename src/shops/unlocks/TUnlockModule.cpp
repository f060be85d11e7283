/*
 * Runs the reveal of an unlocked item. Initialize turns away a record of another type, dresses the
 * module and starts a tween that drives the fill. When the tween completes, onFilled swaps the
 * fill objects for the complete ones and raises OnUnlocked.
 */
#include "shops/unlocks/TUnlockModule.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Activation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "loadout/items/TItemData.h"
#include "shops/common/ItemDisplay.h"
#include "shops/selectors/RaritySelector.h"

namespace Ravix::Game::Shops::Unlocks
{
void TUnlockModule::Describe(Fields<TUnlockModule>& i_Fields)
{
    i_Fields.Add("m_FillRoot", &TUnlockModule::m_FillRoot)
        .Add("m_CompleteRoot", &TUnlockModule::m_CompleteRoot)
        .Add("m_Fill", &TUnlockModule::m_Fill)
        .Add("m_Icons", &TUnlockModule::m_Icons)
        .Add("m_RaritySelectors", &TUnlockModule::m_RaritySelectors)
        .Add("m_FillDuration", &TUnlockModule::m_FillDuration)
        .Add("m_Ease", &TUnlockModule::m_Ease);
}

bool TUnlockModule::Initialize(const UnlockData& i_UnlockData)
{
    // A default record has the type Weapon but no item, so the type alone wouldn't be enough.
    const bool isMine = i_UnlockData.ItemData && i_UnlockData.Type == type();
    GetSceneObject()->SetActive(isMine);
    if (!isMine)
        return false;

    initialize(*i_UnlockData.ItemData);
    showComplete(false);
    const auto fill = [this](float i_Amount) {
        if (m_Fill)
            m_Fill->SetFillAmount(i_Amount);
    };
    fill(0.0f);
    // Ends a reveal still running from an earlier call, so that its onFilled can't cut the new one
    // short.
    m_Tween.Kill();
    m_Tween = Tweens::Progress(this, m_FillDuration, fill).OnComplete({this, &TUnlockModule::onFilled});
    return true;
}

void TUnlockModule::initialize(const TItemData& i_Item)
{
    for (Image* icon : m_Icons)
        if (icon)
            icon->SetSprite(i_Item.ShopIcon);
    for (Helpers::RaritySelector* selector : m_RaritySelectors)
        ShowRarity(selector, i_Item);
}

void TUnlockModule::showComplete(bool i_IsComplete)
{
    SetActive(m_FillRoot, !i_IsComplete);
    SetActive(m_CompleteRoot, i_IsComplete);
}

void TUnlockModule::onFilled()
{
    // The swap comes before the event, so a listener finds the module already in its final state.
    showComplete(true);
    OnUnlocked.Raise();
}
}
