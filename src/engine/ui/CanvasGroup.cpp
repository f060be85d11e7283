/*
 * Folds a group's settings into the state handed down to its object and those below, so that
 * nested groups add up: alphas of 0.5 and 0.5 give 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/data/Fields.h"
#include "engine/ui/UiState.h"

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& i_Fields)
{
    i_Fields.Add("Alpha", &CanvasGroup::m_Alpha)
        .Add("Desaturation", &CanvasGroup::m_Desaturation)
        .Add("BlocksTouches", &CanvasGroup::m_BlocksTouches)
        .Add("Interactable", &CanvasGroup::m_IsInteractable);
}

void CanvasGroup::Influence(const RectTransform&, UiState& o_State) const
{
    o_State.Alpha *= m_Alpha;
    // The strongest greying wins; 0.3 inside 0.8 stays 0.8.
    o_State.Desaturation = std::max(o_State.Desaturation, m_Desaturation);
    o_State.BlocksTouches &= m_BlocksTouches;
    o_State.IsInteractable &= m_IsInteractable;
}
